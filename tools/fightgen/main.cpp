// Writes the fight courses from their designs (tools/fightgen/fight_design.cpp):
//   zarn-fightgen DIR [NUMBER...]
// Each course is checked against its navigation mesh and played by the course bot (its par
// comes from the bot's time) before it is written.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <set>

#include "content/courses/course_file.h"
#include "tools/coursebot/course_par_run.h"
#include "tools/fightgen/fight_generator.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: zarn-fightgen DIR [NUMBER...]\n");
        return 2;
    }
    std::set<int> only;
    for (int i = 2; i < argc; ++i) only.insert(std::atoi(argv[i]));
    int failed = 0;
    for (const auto& design : tools::fightgen::FightDesigns()) {
        if (!only.empty() && !only.count(design.number)) continue;
        std::vector<std::string> problems;
        auto course = tools::fightgen::GenerateFight(design, problems);
        if (problems.empty()) {
            course.par = tools::coursebot::PlayForPar(course);
            if (course.par <= 0) problems.push_back(course.name + ": par: the course bot cannot win it");
        }
        if (!problems.empty()) {
            for (const auto& p : problems) std::fprintf(stderr, "%s\n", p.c_str());
            ++failed;
            continue;
        }
        const std::string path = std::string(argv[1]) + "/" + course.name + ".json";
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << content::courses::WriteCourse(course);
        if (!out) {
            std::fprintf(stderr, "%s: cannot write\n", path.c_str());
            ++failed;
            continue;
        }
        std::printf("%s: %zu blocks, %zu TNT, %zu enemies, par %d s\n", path.c_str(), course.blocks.size(),
                    course.fight->tnt.size(), course.fight->enemies.size(), course.par);
    }
    return failed ? 1 : 0;
}
