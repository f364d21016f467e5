#pragma once

namespace game::frame {

// One won course in the personal leaderboard.
struct Leaderboard {
    int Level = 0;
    int BestTime = 0;   // whole seconds; the larger of the recorded wins
    int NumberDie = 0;  // deaths summed over every win of the course

    // Member names and order of the stored JSON; never rename or reorder.
    template <class Self, class Visit>
    static void VisitMembers(Self& self, Visit&& visit) {
        visit("Level", self.Level);
        visit("BestTime", self.BestTime);
        visit("NumberDie", self.NumberDie);
    }
};

}  // namespace game::frame
