#pragma once
#include <string>

namespace game::progression {

// What the win knows about the run that earned it.
struct StarRun {
    std::string course;  // the template's name: "Level_7", "Level_ElderDragon"
    int heartsLost = 0;  // deaths in the run; each takes a heart
    int seconds = 0;     // the run clock at the finish, whole seconds
    int par = 0;         // the course's par in seconds; 0 when it has none
};

// Up to three stars a course, the same for parkour, fights and the boss: one for the win,
// one for a win without losing a heart, one for a win within par. Each is its own bit, so a
// course keeps every star it ever earned even when no single run earned them all.
struct StarRules {
    static constexpr int kFinished = 1;
    static constexpr int kNoHeartLost = 2;
    static constexpr int kWithinPar = 4;
    static constexpr int kAll = kFinished | kNoHeartLost | kWithinPar;
    static constexpr int kStars = 3;

    // The stars this run earns; a win always earns the first.
    static int Earned(const StarRun& run);
    static int Count(int stars);
};

}  // namespace game::progression
