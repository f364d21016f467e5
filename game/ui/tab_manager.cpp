#include "game/ui/tab_manager.h"

#include <string>

#include "engine/core/log.h"
#include "game/ui/tab_button.h"

namespace game::ui {

// NOTE: runs before the tab buttons below wake; ActiveTab hides every pane itself, so a button
// that does not know its manager yet still opens its pane correctly.
void TabManager::Awake() {
    MonoBase::Awake();
    ActiveTab(0);
}

void TabManager::HideContent() {
    for (const auto& pane : ContentList)
        if (pane) pane->SetActive(false);
    for (const auto& button : TabButtonList)
        if (button) button->DeActiveTab();
}

void TabManager::ActiveTab(int index) {
    HideContent();
    if (index < 0 || static_cast<std::size_t>(index) >= TabButtonList.size() ||
        !TabButtonList[static_cast<std::size_t>(index)]) {
        engine::core::Log("[TabManager] - no tab " + std::to_string(index));
        return;
    }
    TabButtonList[static_cast<std::size_t>(index)]->Set();
}

}  // namespace game::ui
