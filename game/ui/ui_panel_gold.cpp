#include "game/ui/ui_panel_gold.h"

#include <string>

#include "game/i18n/localization.h"
#include "game/save/game_models.h"

namespace game::ui {

void UI_PanelGold::Awake() {
    MonoBase::Awake();
    UpdateGold(0);
}

void UI_PanelGold::UpdateGold(int gold) {
    // A grant is a positive change and a purchase a negative one; showing adds 0.
    frame::GameModels::SetMoney(gold);
    ShowGold();
}

void UI_PanelGold::ShowGold() {
    if (engine::ui::Text* t = TxtGold.Get())
        t->text = i18n::Localization::Number(frame::GameModels::GetData().Money);
}

}  // namespace game::ui
