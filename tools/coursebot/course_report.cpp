/*
 * Turns course definitions and run results into difficulty figures, warnings and Markdown tables,
 * and writes pars into course files. Measure follows a course's route over the blocks under each
 * step, compares the gaps with the reach of a sprint jump and ends by calling Score; Spikes and
 * Peaks then compare those scores between courses. Fights go through MeasureFight instead, which
 * joins a bot run with an idle run. No state is kept between calls, and WritePar is the one
 * function that reads or changes a course file.
 */
#include "tools/coursebot/course_report.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <optional>

#include "content/courses/course_file.h"
#include "content/courses/course_par.h"
#include "engine/kit/movement_envelope.h"

namespace tools::coursebot {

namespace {

using content::courses::Block;
using content::courses::CourseDef;

// The block whose top the feet at `p` stand on (within a small height tolerance).
std::optional<Block> GroundUnder(const CourseDef& c, const glm::vec3& p) {
    // Where several tops match, the smallest footprint wins: a 1 x 1 post standing 0.2 above a 5 x
    // 5 floor is chosen over the floor. On equal areas the first one considered stays.
    std::optional<Block> best;
    auto consider = [&](const Block& b) {
        const glm::vec3 hi = b.at + b.size;
        if (p.x < b.at.x || p.x > hi.x || p.z < b.at.z || p.z > hi.z) return;
        if (std::abs(hi.y - p.y) > 0.3f) return;
        if (!best || b.size.x * b.size.z < best->size.x * best->size.z) best = b;
    };
    for (const Block& b : c.blocks) consider(b);
    for (const auto& r : c.rotating) consider(r.block);
    for (const auto& t : c.turntables) consider(t.block);
    for (const auto& m : c.moving) {
        // A moving block counts at the place of the route leg that rides it.
        Block at = m.block;
        // Halfway between the two ends of its travel: a block that goes from x 0 to x 6 is tested,
        // and returned, at x 3.
        const glm::vec3 mid = (m.block.at + m.to) * 0.5f;
        at.at = mid;
        consider(at);
    }
    return best;
}

// Seconds a jump flies before the feet come back down to `rise` above the take-off.
float FlightTime(float rise) {
    namespace env = engine::kit::envelope;
    // Solves rise = speed x t - gravity x t² / 2 for the later root, the moment of coming down.
    // With a speed of 8, a gravity of 20 and a rise of 1, disc is 64 - 40 = 24 and the time (8 +
    // 4.9) / 20, about 0.64 s. A negative disc means the jump never gets that high, and gives 0.
    const float disc = env::kJumpSpeed * env::kJumpSpeed - 2.0f * env::kGravity * rise;
    return disc < 0.0f ? 0.0f : (env::kJumpSpeed + std::sqrt(disc)) / env::kGravity;
}

// Reads the digits after the last underscore, so Level_12 gives 12. A name without an underscore,
// or without digits after it, gives 0.
int CourseNumber(const std::string& name) {
    const auto at = name.find_last_of('_');
    return at == std::string::npos ? 0 : std::atoi(name.c_str() + at + 1);
}

}  // namespace

CourseMeasures Measure(const CourseDef& c, const RunResult& run) {
    CourseMeasures m;
    m.name = c.name;
    m.number = CourseNumber(c.name);
    m.completed = run.completed;
    m.fight = c.fight.has_value();
    m.seconds = run.seconds;
    m.loadMilliseconds = run.loadMilliseconds;
    // A placeholder for "no landing found yet"; if no step finds ground, it becomes 0 after the
    // loop, which Score takes as no landing term.
    m.narrowestLanding = 99.0f;
    std::vector<float> uses;
    glm::vec3 from = c.start;
    for (const auto& step : c.route) {
        // Each step is judged from where the previous one ended. When either end has no ground
        // under it, the jump is left out of the gaps and the shares.
        const auto a = GroundUnder(c, from);
        const auto b = GroundUnder(c, step.to);
        if (b) m.narrowestLanding = std::min(m.narrowestLanding, std::min(b->size.x, b->size.z));
        if (step.jump && a && b) {
            const glm::vec3 alo = a->at, ahi = a->at + a->size, blo = b->at, bhi = b->at + b->size;
            // On each axis the gap is positive only when the blocks do not overlap there. Blocks
            // spanning x 0..2 and 5..7 give max(0, 5 - 2, 0 - 7) = 3; with 4 on z the gap is
            // hypot(3, 4) = 5.
            const float dx = std::max({0.0f, blo.x - ahi.x, alo.x - bhi.x});
            const float dz = std::max({0.0f, blo.z - ahi.z, alo.z - bhi.z});
            const float gap = std::hypot(dx, dz);
            m.widestGap = std::max(m.widestGap, gap);
            // The reach of a full sprint jump taken 0.3 inside the edge, at this rise or drop.
            const float reach = engine::kit::envelope::kSprintSpeed * FlightTime(bhi.y - ahi.y);
            // A gap of 3.9 with a reach of 6 uses 4.2 / 6 = 0.7. A landing too high to reach has a
            // reach of 0 and counts as a full 1, as does a gap beyond the reach.
            uses.push_back(reach > 0.0f ? std::min(1.0f, (gap + 0.3f) / reach) : 1.0f);
        }
        from = step.to;
    }
    if (m.narrowestLanding > 98.0f) m.narrowestLanding = 0.0f;
    // Sorting through reverse iterators puts the largest use first. Both the hardest jump, taken
    // from the front, and the top five below depend on this order.
    std::sort(uses.rbegin(), uses.rend());
    if (!uses.empty()) {
        m.envelopeUse = uses.front();
        m.hardShare =
            static_cast<float>(std::count_if(uses.begin(), uses.end(), [](float u) { return u > 0.75f; })) /
            static_cast<float>(uses.size());
    }
    // Stretches between checkpoints: from the start to the first, between them, to the finish.
    double last = 0.0;
    // Checkpoints at 10 s and 35 s with the run ending at 50 s give stretches of 10, 25 and 15, so
    // the longest is 25.
    for (double t : run.checkpointSeconds) {
        m.longestStretch = std::max(m.longestStretch, t - last);
        last = t;
    }
    m.longestStretch = std::max(m.longestStretch, run.seconds - last);
    // With fewer than five jumps the mean is taken over those there are; with none, topFiveUse
    // stays 0 and nothing is divided.
    const std::size_t n = std::min<std::size_t>(5, uses.size());
    for (std::size_t i = 0; i < n; ++i) m.topFiveUse += uses[i] / static_cast<float>(n);
    // Must come last, since Score reads the landing, stretch, time and share fields filled above.
    m.score = Score(m);
    return m;
}

// A top-five use of 0.8, a hard share of 0.5, a landing of 2, a stretch of 20 s and a time of 45 s
// give 28 + 10 + 7.5 + 7.5 + 7.5 = 60.5. The caps are reached at 60 s of stretch and 135 s of
// time.
float Score(const CourseMeasures& m) {
    const float landing = m.narrowestLanding > 0.0f ? 1.0f / m.narrowestLanding : 0.0f;
    const float stretch = std::min(1.5f, static_cast<float>(m.longestStretch / 40.0));
    const float time = std::min(1.5f, static_cast<float>(m.seconds / 90.0));
    return 35.0f * m.topFiveUse + 20.0f * m.hardShare + 15.0f * landing + 15.0f * stretch + 15.0f * time;
}

std::vector<std::string> Spikes(const std::vector<CourseMeasures>& courses, float margin) {
    std::map<int, const CourseMeasures*> byNumber;
    // The map orders courses by number and points into `courses`, which must outlive it. If two
    // share a number, the later one replaces the earlier.
    for (const auto& c : courses) byNumber[c.number] = &c;
    std::vector<std::string> out;
    for (const auto& [n, c] : byNumber) {
        const auto later = byNumber.find(n + 5);
        if (later == byNumber.end() || c->fight || later->second->fight) continue;
        // With a margin of 5, a score of 48 against 42 is reported, while 47 against 42 is not.
        if (c->score > later->second->score + margin) {
            char line[160];
            std::snprintf(line, sizeof line, "%s scores %.1f, more than %.0f above %s (%.1f)",
                          c->name.c_str(), c->score, margin, later->second->name.c_str(),
                          later->second->score);
            out.push_back(line);
        }
    }
    return out;
}

std::vector<std::string> Peaks(const std::vector<CourseMeasures>& courses) {
    constexpr std::size_t kAfter = 10;
    std::map<int, const CourseMeasures*> byNumber;
    for (const auto& c : courses)
        if (!c.fight) byNumber[c.number] = &c;
    // Packing the courses into a vector makes "ten after" count places, not numbers, so the fights
    // left out and any missing numbers do not shorten the window.
    std::vector<const CourseMeasures*> ladder;
    for (const auto& [n, c] : byNumber) ladder.push_back(c);
    std::vector<std::string> out;
    // With twelve courses only the first two are checked, as only they have ten behind them.
    for (std::size_t i = 0; i + kAfter < ladder.size(); ++i) {
        const CourseMeasures* best = ladder[i + 1];
        for (std::size_t k = i + 1; k <= i + kAfter; ++k)
            if (ladder[k]->score > best->score) best = ladder[k];
        // A later course that merely equals this score is enough to clear it.
        if (ladder[i]->score > best->score) {
            char line[160];
            std::snprintf(line, sizeof line, "%s scores %.1f, above all of the ten after it (best %s, %.1f)",
                          ladder[i]->name.c_str(), ladder[i]->score, best->name.c_str(), best->score);
            out.push_back(line);
        }
    }
    return out;
}

std::string ParTable(const std::vector<CoursePar>& pars) {
    char head[160];
    std::snprintf(head, sizeof head,
                  "Par: the bot's time x %.2f, rounded up to %d s.\n\n"
                  "| Course | Bot time (s) | Par (s) |\n|---|---|---|\n",
                  content::courses::kParFactor, content::courses::kParStep);
    std::string out = head;
    for (const auto& p : pars) {
        char line[160];
        std::snprintf(line, sizeof line, "| %s | %.1f%s | %d |\n", p.name.c_str(), p.seconds,
                      p.completed ? "" : " (not completed)", p.par);
        out += line;
    }
    return out;
}

std::vector<std::string> ParProblems(const std::vector<CoursePar>& pars) {
    std::vector<std::string> out;
    for (const auto& p : pars) {
        // A missing par is reported once and not compared. An unfinished run is not compared
        // either, since its time is only when it stopped; a par equal to the bot's time passes.
        if (p.par <= 0)
            out.push_back(p.name + " has no par");
        else if (p.completed && p.par < p.seconds)
            out.push_back(p.name + "'s par of " + std::to_string(p.par) + " s is quicker than the bot");
    }
    return out;
}

bool WritePar(const content::courses::CourseDef& course, const std::filesystem::path& folder,
              double botSeconds) {
    const int par = content::courses::ParFromBotSeconds(botSeconds);
    const std::filesystem::path file = folder / (course.name + ".json");
    std::string text;
    {
        // The inner block closes the reader before the same file is opened for writing below. A
        // file that cannot be read leaves `text` empty and ends in the refusal further down.
        std::ifstream in(file, std::ios::binary);
        text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    content::courses::CourseDef copy = course;
    copy.par = par;
    std::string written = content::courses::WriteCourse(copy);
    // A file laid out by hand keeps its layout: only the number after "par" changes.
    if (content::courses::WriteCourse(course) != text) {
        // The first "par" key is taken. Skipping its five characters, then blanks and the colon,
        // puts `at` on the first digit and `end` just past the last: in "par": 45, they enclose
        // 45.
        const std::size_t key = text.find("\"par\"");
        const std::size_t at = key == std::string::npos ? key : text.find_first_not_of(" \t\r\n:", key + 5);
        std::size_t end = at;
        while (end != std::string::npos && end < text.size() &&
               std::isdigit(static_cast<unsigned char>(text[end])))
            ++end;
        // Also refuses a value that does not start with a digit. The file has not been opened for
        // writing yet, so it stays as it was.
        if (at == std::string::npos || end == at) {
            std::fprintf(stderr, "%s: par: not in the file and the file is laid out by hand\n",
                         file.string().c_str());
            return false;
        }
        written = text.substr(0, at) + std::to_string(par) + text.substr(end);
    }
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << written;
    if (!out) {
        std::fprintf(stderr, "%s: cannot write\n", file.string().c_str());
        return false;
    }
    return true;
}

std::string ReportTable(const std::vector<CourseMeasures>& courses) {
    std::string out =
        "| Course | Bot time (s) | Widest gap | Narrowest landing | Longest stretch (s) | Hardest jump (% of "
        "reach) | Hard jumps | Score | Load (ms) |\n"
        "|---|---|---|---|---|---|---|---|---|\n";
    for (const auto& c : courses) {
        char line[256];
        std::snprintf(
            line, sizeof line, "| %d | %.1f%s | %.1f | %.0f | %.1f | %.0f | %.0f%% | %.1f | %.1f |\n",
            c.number, c.seconds, c.completed ? "" : " (not completed)", c.widestGap, c.narrowestLanding,
            c.longestStretch, 100.0f * c.envelopeUse, 100.0f * c.hardShare, c.score, c.loadMilliseconds);
        out += line;
    }
    return out;
}

FightMeasures MeasureFight(const RunResult& bot, const RunResult& idle) {
    FightMeasures m;
    m.name = bot.name;
    m.number = CourseNumber(bot.name);
    m.completed = bot.completed;
    m.seconds = bot.seconds;
    m.deaths = bot.deaths;
    m.closestEnemy = bot.closestEnemy;
    // 12 s near an enemy in a run of 48 s gives 0.25; the check avoids dividing by zero for a run
    // that never started.
    m.nearShare = bot.seconds > 0.0 ? static_cast<float>(bot.nearSeconds / bot.seconds) : 0.0f;
    m.idleDeath = idle.firstDeathSeconds;
    return m;
}

std::string FightTable(const std::vector<FightMeasures>& fights) {
    char head[256];
    std::snprintf(head, sizeof head,
                  "| Fight | Bot time (s) | Bot deaths | Closest enemy (blocks) | Enemy within %.0f blocks | "
                  "Idle player dies at (s) |\n|---|---|---|---|---|---|\n",
                  kNearEnemy);
    std::string out = head;
    for (const auto& f : fights) {
        // Stays in place when idleDeath is negative, the mark for a player who survived.
        char idle[32] = "never";
        if (f.idleDeath >= 0.0) std::snprintf(idle, sizeof idle, "%.1f", f.idleDeath);
        char line[256];
        std::snprintf(line, sizeof line, "| %d | %.1f%s | %d | %.1f | %.0f%% | %s |\n", f.number, f.seconds,
                      f.completed ? "" : " (not completed)", f.deaths, f.closestEnemy, 100.0f * f.nearShare,
                      idle);
        out += line;
    }
    return out;
}

}  // namespace tools::coursebot
