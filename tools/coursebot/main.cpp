// Plays courses headless with the game's own physics and input:
//   zarn-coursebot --all | NAME... [--folder DIR] [--time-limit S] [--report [--margin M]] [--write-par]
// One line per course; the exit code is 1 when any course cannot be completed. --report
// prints the difficulty table instead (Markdown) and the par times, and also fails when a
// course's score stands more than M (default 5) above the course five numbers later (the curve
// may ease, never spike), when one scores above all of the ten parkour courses after it, or
// when a course's par is missing or quicker than the bot. --write-par writes each completed
// course's par, from this run's time, into its file in the folder. Fight courses get a table
// of their own, and fail when a player who stands still is not killed within kIdleDeathLimit
// seconds.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "content/courses/course_file.h"
#include "content/courses/course_par.h"
#include "content/courses/course_templates.h"
#include "tools/coursebot/course_report.h"
#include "tools/coursebot/course_run.h"

int main(int argc, char** argv) {
    std::vector<std::string> names;
    bool all = false;
    std::filesystem::path folder = content::courses::CourseFolder();
    double limit = 300.0;
    bool report = false;
    bool writePar = false;
    float margin = 5.0f;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--all") {
            all = true;
        } else if (a == "--folder" && i + 1 < argc) {
            folder = argv[++i];
        } else if (a == "--report") {
            report = true;
        } else if (a == "--write-par") {
            writePar = true;
        } else if (a == "--margin" && i + 1 < argc) {
            margin = static_cast<float>(std::atof(argv[++i]));
        } else if (a == "--time-limit" && i + 1 < argc) {
            limit = std::atof(argv[++i]);
        } else if (a == "--help" || a.rfind("--", 0) == 0) {
            std::fprintf(stderr,
                         "usage: zarn-coursebot --all | NAME... [--folder DIR] [--time-limit SECONDS] "
                         "[--report [--margin M]] [--write-par]\n");
            return a == "--help" ? 0 : 2;
        } else {
            names.push_back(a);
        }
    }
    const auto problems = content::courses::RegisterCourseTemplates(folder);
    for (const auto& p : problems) std::fprintf(stderr, "%s\n", p.c_str());
    if (all) {
        for (const auto& n : content::courses::RegisteredCourseNames())
            if (const auto def = content::courses::RegisteredCourse(n);
                def->finish || def->fight || def->boss)
                names.push_back(n);
    }
    // Course order, not text order: Level_2 before Level_11, and the boss course last.
    auto number = [](const std::string& n) {
        const auto at = n.find_last_of('_');
        const int k = at == std::string::npos ? 0 : std::atoi(n.c_str() + at + 1);
        return k > 0 ? k : 1000;
    };
    std::stable_sort(names.begin(), names.end(),
                     [&](const auto& a, const auto& b) { return number(a) < number(b); });
    if (names.empty()) {
        std::fprintf(stderr, "zarn-coursebot: no course to play\n");
        return 2;
    }
    int failed = problems.empty() ? 0 : 1;
    const auto wallStart = std::chrono::steady_clock::now();
    std::vector<tools::coursebot::CourseMeasures> measures;
    std::vector<tools::coursebot::FightMeasures> fights;
    std::vector<tools::coursebot::CoursePar> pars;
    for (const auto& name : names) {
        const auto r = tools::coursebot::PlayCourse(name, limit, 1);
        const auto def = content::courses::RegisteredCourse(name);
        if (def) {
            pars.push_back({name, r.completed, r.seconds, def->par});
            if (writePar && r.completed && !tools::coursebot::WritePar(*def, folder, r.seconds)) failed = 1;
        }
        // The difficulty curve is the numbered courses'; the boss course only has to be beaten.
        if (def && def->finish) measures.push_back(tools::coursebot::Measure(*def, r));
        if (!r.completed) failed = 1;
        // Standing still in a fight is death, and soon.
        double idleDeath = -1.0;
        if (def && def->fight) {
            const auto idle = tools::coursebot::PlayCourse(name, tools::coursebot::kIdleDeathLimit, 1,
                                                           tools::coursebot::Player::Idle);
            idleDeath = idle.firstDeathSeconds;
            fights.push_back(tools::coursebot::MeasureFight(r, idle));
            if (idleDeath < 0.0) {
                std::fprintf(stderr, "%s: an idle player is still alive after %.0f s\n", name.c_str(),
                             tools::coursebot::kIdleDeathLimit);
                failed = 1;
            }
        }
        if (report) {
            if (!r.completed) std::fprintf(stderr, "%s: not completed: %s\n", name.c_str(), r.reason.c_str());
            continue;
        }
        char idle[48] = "never";
        if (idleDeath >= 0.0) std::snprintf(idle, sizeof idle, "%.1f s", idleDeath);
        const std::string fight =
            r.tntInCourse ? "  tnt " + std::to_string(r.tnt) + "/" + std::to_string(r.tntInCourse) +
                                "  enemies " + std::to_string(r.enemies) + "/" +
                                std::to_string(r.enemiesInCourse) + "  idle dies " + idle
                          : "";
        std::printf(
            "%-10s %-13s time %6.1f s  deaths %2d  coins %3d/%-3d  gold %4d  checkpoints %d/%d%s%s%s\n",
            r.name.c_str(), r.completed ? "completed" : "NOT COMPLETED", r.seconds, r.deaths, r.coins,
            r.coinsInCourse, r.gold, r.checkpoints, r.checkpointsInCourse,
            (std::string(r.tutorialsInCourse ? "  tutorials " + std::to_string(r.tutorials) + "/" +
                                                   std::to_string(r.tutorialsInCourse)
                                             : "") +
             (r.skinsInCourse ? "  skin " + std::to_string(r.skinTaken) : "") + fight +
             (r.firesInCourse ? "  fires " + std::to_string(r.fires) + "/" + std::to_string(r.firesInCourse)
                              : ""))
                .c_str(),
            r.reason.empty() ? "" : "  ", r.reason.c_str());
        std::fflush(stdout);
    }
    if (report) {
        std::printf("%s", tools::coursebot::ReportTable(measures).c_str());
        if (!fights.empty()) std::printf("\n%s", tools::coursebot::FightTable(fights).c_str());
        std::printf("\n%s", tools::coursebot::ParTable(pars).c_str());
        for (const auto& spike : tools::coursebot::Spikes(measures, margin)) {
            std::fprintf(stderr, "difficulty spike: %s\n", spike.c_str());
            failed = 1;
        }
        for (const auto& peak : tools::coursebot::Peaks(measures)) {
            std::fprintf(stderr, "difficulty peak: %s\n", peak.c_str());
            failed = 1;
        }
        // A par just written is checked against the file, not the run that wrote it.
        if (!writePar)
            for (const auto& bad : tools::coursebot::ParProblems(pars)) {
                std::fprintf(stderr, "par: %s\n", bad.c_str());
                failed = 1;
            }
    }
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    std::fprintf(report ? stderr : stdout, "%zu courses in %.1f s of wall time\n", names.size(), wall);
    return failed;
}
