#pragma once
#include <vector>

namespace game::frame {

// Progress on challenge three.
struct ChallengeOwnerThree {
    int Id = 0;
    int TotalLevel = 0;              // courses credited
    std::vector<int> LevelPassList;  // distinct courses passed
    bool IsClaim = false;            // reward taken

    template <class Self, class Visit>
    static void VisitMembers(Self& self, Visit&& visit) {
        visit("Id", self.Id);
        visit("TotalLevel", self.TotalLevel);
        visit("LevelPassList", self.LevelPassList);
        visit("IsClaim", self.IsClaim);
    }
};

}  // namespace game::frame
