#include "game/ui/ui_tutorial.h"

#include "game/frame/game_models.h"

namespace game::ui {

void UI_Tutorial::Awake() {
    MonoBase::Awake();
    if (frame::GameModels::GetData().MaxLevel == 1 && Panel) Panel->SetActive(true);
}

void UI_Tutorial::OnClickHide() {
    if (Panel) Panel->SetActive(false);
}

}  // namespace game::ui
