/*
 * Registers a course held in memory, lets the bot play it once within 300 seconds and turns a
 * winning time into a par.
 */
#include "tools/coursebot/course_par_run.h"

#include "content/courses/course_par.h"
#include "content/courses/course_templates.h"
#include "tools/coursebot/course_run.h"

namespace tools::coursebot {

int PlayForPar(const content::courses::CourseDef& course, double* seconds) {
    content::courses::LoadedCourses one;
    one.files.emplace_back(course.name + ".json", course);
    content::courses::RegisterLoadedCourses(std::move(one));
    const RunResult run = PlayCourse(course.name, 300.0, 1);
    // Filled for a lost run too, with the time it ended.
    if (seconds) *seconds = run.seconds;
    return run.completed ? content::courses::ParFromBotSeconds(run.seconds) : 0;
}

}  // namespace tools::coursebot
