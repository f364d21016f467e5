#include <system_error>

#include <unistd.h>

#include "content/courses/course_file.h"

namespace content::courses {

std::filesystem::path CourseFolder() {
    // Installed beside the game (the build copies the files there), else the source tree.
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        for (auto dir = exe.parent_path(); !dir.empty() && dir != dir.root_path(); dir = dir.parent_path()) {
            const auto candidate = dir / "assets" / "courses";
            if (std::filesystem::is_directory(candidate, ec)) return candidate;
        }
    }
    return ZARN_SOURCE_COURSES;
}

}  // namespace content::courses
