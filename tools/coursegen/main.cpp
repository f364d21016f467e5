// Writes the parkour course files from the design table:
//   zarn-coursegen OUT_DIR [NUMBER...]
// With numbers, only those courses are written. Output is deterministic. Each course is played
// by the course bot first, and its par comes from the bot's time.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "content/courses/course_file.h"
#include "tools/coursebot/course_par_run.h"
#include "tools/coursegen/course_generator.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: zarn-coursegen OUT_DIR [NUMBER...]\n");
        return 2;
    }
    const std::filesystem::path out = argv[1];
    std::set<int> only;
    for (int i = 2; i < argc; ++i) only.insert(std::atoi(argv[i]));
    std::filesystem::create_directories(out);
    int written = 0;
    for (const auto& design : tools::coursegen::DesignTable()) {
        if (!only.empty() && !only.count(design.number)) continue;
        auto course = tools::coursegen::Generate(design);
        double botSeconds = 0.0;
        course.par = tools::coursebot::PlayForPar(course, &botSeconds);
        if (course.par <= 0) {
            std::fprintf(stderr, "%s: par: the course bot cannot finish it\n", course.name.c_str());
            return 1;
        }
        const std::string text = content::courses::WriteCourse(course);
        // The generator's output must read back cleanly.
        auto parsed = content::courses::ParseCourse(text, course.name, course.name);
        if (auto* errors = std::get_if<content::courses::CourseErrors>(&parsed)) {
            for (const auto& m : errors->messages) std::fprintf(stderr, "%s\n", m.c_str());
            return 1;
        }
        std::ofstream(out / (course.name + ".json"), std::ios::binary) << text;
        std::printf("%s: %zu blocks, %zu checkpoints, %d gold, %zu route steps, bot %.1f s, par %d s\n",
                    course.name.c_str(), course.blocks.size(), course.checkpoints.size(), course.TotalGold(),
                    course.route.size(), botSeconds, course.par);
        ++written;
    }
    return written > 0 ? 0 : 1;
}
