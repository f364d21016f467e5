#pragma once
#include <string>

namespace game::progression {

// The three long-running challenges, each rewarding one skin. Definitions only: the
// player's progress on them is the save document's ChallengeData.

struct ChallengeConfig_One {
    int Id = 0;
    std::string Description;
    int TotalTime = 0;        // seconds of continuous play
    int NumberLevelPass = 0;  // different courses won
    int SkinId = 0;
};

struct ChallengeConfig_Two {
    int Id = 0;
    std::string Description;
    int TotalChest = 0;  // chests, counted over the first win of each course
    int SkinId = 0;
};

struct ChallengeConfig_Three {
    int Id = 0;
    std::string Description;
    int TotalLevel = 0;  // different courses won without losing a life
    int SkinId = 0;
};

}  // namespace game::progression
