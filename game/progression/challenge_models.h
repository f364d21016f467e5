#pragma once
#include "game/progression/challenge_configs.h"
#include "game/save/challenge_data.h"

namespace game::progression {

// The three challenges and the player's progress on them. Every change saves the document
// at once; nothing changes on a challenge once its reward has been claimed.
class ChallengeModels {
  public:
    static inline const ChallengeConfig_One COne{
        .Id = 0,
        .Description = "play continuously 10 minutes and pass at least 5 levels",
        .TotalTime = 600,
        .NumberLevelPass = 5,
        .SkinId = 12};
    static inline const ChallengeConfig_Two CTwo{
        .Id = 0, .Description = "collect chest each level", .TotalChest = 20, .SkinId = 13};
    static inline const ChallengeConfig_Three CThree{
        .Id = 0, .Description = "complete 10 levels without losing lives", .TotalLevel = 10, .SkinId = 17};

    static frame::ChallengeData& GetData();

    // A `level` of 0 records no course. Challenge one's time replaces the stored one until
    // the goal's time is reached, then stays; two adds a course's chests on its first win only.
    static void UpdateChallengeOne(int time, int level);
    static void UpdateChallengeTwo(int chest, int level);
    static void UpdateChallengeThree(int level);

    static bool IsCanClaimChallengeOne();
    static bool IsCanClaimChallengeTwo();
    static bool IsCanClaimChallengeThree();

    // The reward skin becomes owned and equipped, and the challenge is finished for good.
    static void ClaimChallengeOne();
    static void ClaimChallengeTwo();
    static void ClaimChallengeThree();
};

}  // namespace game::progression
