#pragma once
#include <string>

#include "content/courses/course_def.h"

namespace tools::coursebot {

// Plays `course` (registering it under its name first) and gives the par its bot time earns
// (content/courses/course_par.h), or 0 when the bot cannot win it; `seconds` receives the
// bot's time. The generators call it on what they just made, before writing the file.
int PlayForPar(const content::courses::CourseDef& course, double* seconds = nullptr);

}  // namespace tools::coursebot
