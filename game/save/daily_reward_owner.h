/*
 * Records whether one calendar day's reward is taken, and presents its fields by name to visitors.
 */
#pragma once

namespace game::frame {

struct DailyRewardOwner {
    int Day = 0;  // calendar day 1 to 8
    bool IsClaim = false;

    template <class Self, class Visit>
    static void VisitMembers(Self& self, Visit&& visit) {
        visit("Day", self.Day);
        visit("IsClaim", self.IsClaim);
    }
};

}  // namespace game::frame
