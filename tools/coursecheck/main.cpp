// The build's course check: loads every course file of a folder (and, for fight courses,
// builds the navigation mesh and checks the fight's items against it) and fails when any
// is bad (a course that can be won needs its par, too), printing each problem as FILE: FIELD: REASON.
//   zarn-coursecheck DIR
#include <cstdio>
#include <filesystem>

#include "content/courses/course_file.h"
#include "content/courses/course_nav.h"
#include "content/courses/course_par.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: zarn-coursecheck DIR\n");
        return 2;
    }
    int bad = 0, good = 0;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(argv[1], ec)) {
        if (entry.path().extension() != ".json") continue;
        auto r = content::courses::LoadCourseFile(entry.path());
        if (auto* e = std::get_if<content::courses::CourseErrors>(&r)) {
            for (const auto& m : e->messages) std::fprintf(stderr, "%s\n", m.c_str());
            ++bad;
            continue;
        }
        const auto& course = std::get<content::courses::CourseDef>(r);
        auto problems = content::courses::CheckFightNav(course, entry.path().string());
        for (auto& p : content::courses::CheckPar(course, entry.path().string()))
            problems.push_back(std::move(p));
        for (const auto& m : problems) std::fprintf(stderr, "%s\n", m.c_str());
        if (problems.empty())
            ++good;
        else
            ++bad;
    }
    if (ec) {
        std::fprintf(stderr, "%s: cannot list: %s\n", argv[1], ec.message().c_str());
        return 1;
    }
    if (bad == 0) std::printf("course check: %d courses fine\n", good);
    return bad == 0 ? 0 : 1;
}
