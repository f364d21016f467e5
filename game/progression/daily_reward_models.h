#pragma once
#include <vector>

#include "game/progression/daily_reward_config.h"
#include "game/save/daily_reward_data.h"

namespace game::progression {

// The eight-day gold calendar and the player's place in it (the save document's
// DailyRewardData). Every change saves the document at once.
class DailyRewardModels {
  public:
    // In calendar order, day 1 first.
    static const std::vector<DailyRewardConfig>& DataList();

    static frame::DailyRewardData& GetData();
    // One calendar day on; the calendar stays on its last day.
    static void NextDay();
    static bool IsClaimed(int day);
    // `day` is today's and its gift has not been taken.
    static bool IsCanClaim(int day);
    static void Claim(int day);
    // Null for a day outside the calendar.
    static const DailyRewardConfig* GetConfig(int day);
    static bool IsEndDailyReward();
};

}  // namespace game::progression
