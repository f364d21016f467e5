/*
 * Shows, when its scene starts, a notice left behind by an earlier course load.
 */
#include "game/ui/ui_course_notice.h"

#include <string>
#include <utility>

#include "game/flow/game_manager.h"
#include "game/i18n/localization.h"
#include "game/ui/popup_confirm.h"

namespace game::ui {

void UI_CourseNotice::Start() {
    // Reading also empties the static field, so the next Start finds nothing.
    const std::string notice = std::exchange(frame::GameManager::CourseNotice, std::string());
    if (notice.empty()) return;
    if (auto* popupConfirm = PopupConfirm::Instance())
        popupConfirm->Show(i18n::Tr(kTitle), notice)->HideNo()->EditTextYes(i18n::Tr("common.ok"));
}

}  // namespace game::ui
