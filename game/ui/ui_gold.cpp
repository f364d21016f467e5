#include "game/ui/ui_gold.h"

#include <string>

namespace game::ui {

void UI_Gold::Awake() {
    MonoBase::Awake();
    UpdateGold(0);
}

void UI_Gold::UpdateGold(int gold) {
    _totalGoldClaim += gold;
    if (engine::ui::Text* t = TxtGold.Get()) t->text = std::to_string(_totalGoldClaim);
}

}  // namespace game::ui
