/*
 * When its scene starts, looks for a problem the store reports with saving, logs it and shows a
 * one-button box, at most once a run.
 */
#include "game/ui/ui_save_notice.h"

#include "engine/core/log.h"
#include "engine/prefs/store.h"
#include "game/i18n/localization.h"
#include "game/ui/popup_confirm.h"

namespace game::ui {

void UI_SaveNotice::Start() {
    if (Told || !engine::prefs::Store::Exists()) return;
    const std::string& problem = engine::prefs::Store::Get().saveProblem();
    if (problem.empty()) return;
    // Set before the box is looked up, so the log line is not repeated either.
    Told = true;
    engine::core::Log("[UI_SaveNotice] - progress cannot be saved: " + problem);
    if (PopupConfirm* box = PopupConfirm::Instance())
        box->Show(i18n::Tr("common.notice"), i18n::Tr("notice.save_failed"))
            ->HideNo()
            ->EditTextYes(i18n::Tr("common.ok"));
}

}  // namespace game::ui
