#include <system_error>

#include "content/courses/course_file.h"
#include "engine/core/assets.h"

namespace content::courses {

std::filesystem::path CourseFolder() {
    // The build copies the course files among the game's assets; a tree without them (a
    // tool run before the copy step) reads the source folder.
    const std::filesystem::path installed = engine::core::AssetPath("courses");
    std::error_code ec;
    if (std::filesystem::is_directory(installed, ec)) return installed;
    return ZARN_SOURCE_COURSES;
}

}  // namespace content::courses
