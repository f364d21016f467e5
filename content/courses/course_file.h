#pragma once
#include <filesystem>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "content/courses/course_def.h"

namespace content::courses {

// Every problem found in a course file, each as "FILE: FIELD: REASON".
struct CourseErrors {
    std::vector<std::string> messages;
};

// Reads a course from its text. `source` names it in messages (usually the file path);
// when `expectedName` is given the course's name must match it.
std::variant<CourseDef, CourseErrors> ParseCourse(std::string_view text, const std::string& source,
                                                  std::string_view expectedName = {});
std::variant<CourseDef, CourseErrors> LoadCourseFile(const std::filesystem::path& file);

// Writes a course as text the parser reads back: one item per line, so files stay easy to
// read and to edit by hand.
std::string WriteCourse(const CourseDef& course);

// The folder holding the course files of the build.
std::filesystem::path CourseFolder();

}  // namespace content::courses
