#pragma once
#include <vector>

#include "game/save/leaderboard.h"

namespace game::frame {

// Course progress and gold.
struct GameData {
    int MaxLevel = 0;  // highest unlocked course, 1 to 55 in play
    int Money = 0;     // never below 0
    bool IsPassElderDragon = false;
    std::vector<Leaderboard> Leaderboards;  // in the order the courses were first won

    template <class Self, class Visit>
    static void VisitMembers(Self& self, Visit&& visit) {
        visit("MaxLevel", self.MaxLevel);
        visit("Money", self.Money);
        visit("IsPassElderDragon", self.IsPassElderDragon);
        visit("Leaderboards", self.Leaderboards);
    }
};

}  // namespace game::frame
