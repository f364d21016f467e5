#pragma once
#include <vector>

namespace game::frame {

// Pets: the equipped one and the identifiers of those owned.
struct AnimalData {
    int EquipId = 0;
    std::vector<int> Owners;

    template <class Self, class Visit>
    static void VisitMembers(Self& self, Visit&& visit) {
        visit("EquipId", self.EquipId);
        visit("Owners", self.Owners);
    }
};

}  // namespace game::frame
