#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "content/courses/course_file.h"

namespace content::courses {

// The course files of a folder, read and checked, in name order: the slow half of
// registering them, which touches nothing shared, so it may run on another thread.
struct LoadedCourses {
    std::vector<std::pair<std::filesystem::path, std::variant<CourseDef, CourseErrors>>> files;
    std::vector<std::string> problems;  // the folder's own
};
LoadedCourses LoadCourseFiles(const std::filesystem::path& folder = CourseFolder());
// Registers what LoadCourseFiles read, as RegisterCourseTemplates does; on the main thread.
std::vector<std::string> RegisterLoadedCourses(LoadedCourses loaded);

// Reads every course file of `folder` and registers each as the template of its name
// ("Level_7"), together with the pooled templates the items spawn. A file that does not
// load is left out and its problems are returned, one "FILE: FIELD: REASON" each.
std::vector<std::string> RegisterCourseTemplates(const std::filesystem::path& folder = CourseFolder());

// The definition registered under `name`, or null.
std::shared_ptr<const CourseDef> RegisteredCourse(const std::string& name);
std::vector<std::string> RegisteredCourseNames();

// The pooled templates of the items: "vfx_coin", "Coin_Claim", "vfx_tnt_explosion",
// "vfx_claim_skin".
void RegisterItemTemplates();

}  // namespace content::courses
