#pragma once
#include <vector>

#include "game/save/daily_reward_owner.h"

namespace game::frame {

struct DailyRewardData {
    int DayIndex = 0;  // the calendar day claimable today; 0 until the first day change
    std::vector<DailyRewardOwner> Owners;

    template <class Self, class Visit>
    static void VisitMembers(Self& self, Visit&& visit) {
        visit("DayIndex", self.DayIndex);
        visit("Owners", self.Owners);
    }
};

}  // namespace game::frame
