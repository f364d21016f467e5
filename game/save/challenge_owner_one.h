#pragma once
#include <vector>

namespace game::frame {

// Progress on challenge one.
struct ChallengeOwnerOne {
    int Id = 0;
    int TotalTime = 0;               // seconds of play credited
    std::vector<int> LevelPassList;  // distinct courses passed
    bool IsClaim = false;            // reward taken

    template <class Self, class Visit>
    static void VisitMembers(Self& self, Visit&& visit) {
        visit("Id", self.Id);
        visit("TotalTime", self.TotalTime);
        visit("LevelPassList", self.LevelPassList);
        visit("IsClaim", self.IsClaim);
    }
};

}  // namespace game::frame
