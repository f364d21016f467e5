#include "game/ui/ui_course_notice.h"

#include <string>
#include <utility>

#include "game/flow/game_manager.h"
#include "game/ui/popup_confirm.h"

namespace game::ui {

void UI_CourseNotice::Start() {
    const std::string notice = std::exchange(frame::GameManager::CourseNotice, std::string());
    if (notice.empty()) return;
    if (auto* popupConfirm = PopupConfirm::Instance())
        popupConfirm->Show(kTitle, notice)->HideNo()->EditTextYes("OK");
}

}  // namespace game::ui
