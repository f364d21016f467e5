#pragma once
#include <vector>

namespace game::frame {

// Progress on challenge two.
struct ChallengeOwnerTwo {
    int Id = 0;
    int TotalChest = 0;              // chests credited
    std::vector<int> LevelPassList;  // distinct courses passed
    bool IsClaim = false;            // reward taken

    template <class Self, class Visit>
    static void VisitMembers(Self& self, Visit&& visit) {
        visit("Id", self.Id);
        visit("TotalChest", self.TotalChest);
        visit("LevelPassList", self.LevelPassList);
        visit("IsClaim", self.IsClaim);
    }
};

}  // namespace game::frame
