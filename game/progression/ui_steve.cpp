/*
 * Shows the character model whose slot carries the requested Id, whatever its position in Slots;
 * at start that is the equipped skin.
 */
#include "game/progression/ui_steve.h"

#include "game/progression/skin_models.h"

namespace game::progression {

void UI_Steve::Start() {
    ShowByEquip();
}

void UI_Steve::ShowById(int id) {
    for (const auto& slot : Slots)
        if (SteveSlot* s = slot.Get()) s->SetActive(false);
    // If several slots share the id, only the first is shown.
    for (const auto& slot : Slots)
        if (SteveSlot* s = slot.Get(); s && s->Id == id) {
            s->SetActive(true);
            return;
        }
}

void UI_Steve::ShowByEquip() {
    ShowById(SkinModels::GetData().EquipId);
}

}  // namespace game::progression
