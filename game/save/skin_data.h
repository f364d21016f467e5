/*
 * Holds the equipped skin's id and the per-skin records, and lists both under their stored JSON
 * names.
 */
#pragma once
#include <vector>

#include "game/save/skin_owner.h"

namespace game::frame {

struct SkinData {
    int EquipId = 0;
    std::vector<SkinOwner> Owners;

    template <class Self, class Visit>
    static void VisitMembers(Self& self, Visit&& visit) {
        visit("EquipId", self.EquipId);
        visit("Owners", self.Owners);
    }
};

}  // namespace game::frame
