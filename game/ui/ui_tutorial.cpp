#include "game/ui/ui_tutorial.h"

#include "game/ui/ui_seams.h"

namespace game::ui {

void UI_Tutorial::Awake() {
    MonoBase::Awake();
    const int maxLevel = UiSeams::GetMaxLevel ? UiSeams::GetMaxLevel() : 0;
    if (maxLevel == 1 && Panel) Panel->SetActive(true);
}

void UI_Tutorial::OnClickHide() {
    if (Panel) Panel->SetActive(false);
}

}  // namespace game::ui
