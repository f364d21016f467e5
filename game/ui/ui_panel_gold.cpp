#include "game/ui/ui_panel_gold.h"

#include <string>

#include "game/ui/ui_seams.h"

namespace game::ui {

void UI_PanelGold::Awake() {
    MonoBase::Awake();
    UpdateGold(0);
}

void UI_PanelGold::UpdateGold(int gold) {
    if (UiSeams::SetMoney) UiSeams::SetMoney(gold);
    const int money = UiSeams::GetMoney ? UiSeams::GetMoney() : 0;
    if (engine::ui::Text* t = TxtGold.Get()) t->text = std::to_string(money);
}

}  // namespace game::ui
