#pragma once
#include "game/save/challenge_owner_one.h"
#include "game/save/challenge_owner_three.h"
#include "game/save/challenge_owner_two.h"

namespace game::frame {

// NOTE: a stored ChallengeData lacking one of its owners reads it as a fresh record, as a
// missing list reads as empty: the models never meet a half-built record.
struct ChallengeData {
    ChallengeOwnerOne OwnerOne;
    ChallengeOwnerTwo OwnerTwo;
    ChallengeOwnerThree OwnerThree;

    template <class Self, class Visit>
    static void VisitMembers(Self& self, Visit&& visit) {
        visit("OwnerOne", self.OwnerOne);
        visit("OwnerTwo", self.OwnerTwo);
        visit("OwnerThree", self.OwnerThree);
    }
};

}  // namespace game::frame
