#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "content/courses/course_def.h"
#include "tools/coursebot/course_run.h"

namespace tools::coursebot {

// What one course asks of a player, measured from its file and from the bot's run.
struct CourseMeasures {
    std::string name;
    int number = 0;
    bool completed = false;
    bool fight = false;             // a fight course: no route of jumps, not on the parkour ladder
    double seconds = 0.0;           // the bot's time to the finish
    float widestGap = 0.0f;         // blocks, edge to edge, of the route's widest jump
    float narrowestLanding = 0.0f;  // blocks, the smaller side of the smallest landing
    double longestStretch = 0.0;    // seconds between checkpoints (start and finish count)
    float envelopeUse = 0.0f;       // the hardest jump's share of a sprint jump's reach, 0..1
    float topFiveUse = 0.0f;        // the mean of that share over the five hardest jumps
    float hardShare = 0.0f;         // share of the jumps above 75% of that reach
    float score = 0.0f;             // the difficulty score, see Score()
    double loadMilliseconds = 0.0;
};

// What a fight course asks of a player: how close the enemies came to the bot, how long they
// were near it, and how soon they kill a player who stands still.
struct FightMeasures {
    std::string name;
    int number = 0;
    bool completed = false;
    double seconds = 0.0;        // the bot's time to the win
    int deaths = 0;              // the bot's
    float closestEnemy = -1.0f;  // blocks
    float nearShare = 0.0f;      // share of the bot's time with an enemy within kNearEnemy, 0..1
    double idleDeath = -1.0;     // seconds until an idle player is killed, -1: never
};

// An idle player must die within this many seconds of a fight's start.
inline constexpr double kIdleDeathLimit = 20.0;

FightMeasures MeasureFight(const RunResult& bot, const RunResult& idle);

// The fight table, as Markdown.
std::string FightTable(const std::vector<FightMeasures>& fights);

// Widest gap, narrowest landing and the envelope figures of a course's route.
CourseMeasures Measure(const content::courses::CourseDef& course, const RunResult& run);

// One number, 0 to about 100: 35 x the mean envelope use of the five hardest jumps,
// + 20 x the share of hard jumps, + 15 x (1 / narrowest landing), + 15 x (longest stretch
// / 40 s), + 15 x (bot time / 90 s), the last two capped at 1.5.
float Score(const CourseMeasures& m);

// Parkour courses whose score stands more than `margin` above the course five numbers later
// (fight courses, every fifth, are left out: the score measures jumps).
std::vector<std::string> Spikes(const std::vector<CourseMeasures>& courses, float margin);

// Parkour courses, in course order, that score above every one of the ten parkour courses
// after them: a course may be hard for its place, but later ones must catch up within ten.
// The last ten have too few after them and are left out.
std::vector<std::string> Peaks(const std::vector<CourseMeasures>& courses);

// The table, as Markdown.
std::string ReportTable(const std::vector<CourseMeasures>& courses);

// One course's par beside the bot's time: parkour, fights and the boss alike.
struct CoursePar {
    std::string name;
    bool completed = false;
    double seconds = 0.0;  // the bot's time
    int par = 0;           // as the file holds it
};
std::string ParTable(const std::vector<CoursePar>& pars);
// A par missing, or quicker than the bot itself.
std::vector<std::string> ParProblems(const std::vector<CoursePar>& pars);
// Writes `course` back to FOLDER/NAME.json with the par a bot time of `botSeconds` earns.
bool WritePar(const content::courses::CourseDef& course, const std::filesystem::path& folder,
              double botSeconds);

}  // namespace tools::coursebot
