/*
 * On scene start, reports a save problem held by the preferences store, in the log and in the
 * confirm box.
 */
#include "game/ui/ui_save_notice.h"

#include "engine/core/log.h"
#include "engine/prefs/store.h"
#include "game/ui/popup_confirm.h"

namespace game::ui {

void UI_SaveNotice::Start() {
    if (Told || !engine::prefs::Store::Exists()) return;
    const std::string& problem = engine::prefs::Store::Get().saveProblem();
    if (problem.empty()) return;
    // Set before the box is looked up, so the log gets one line a run even without a box.
    Told = true;
    engine::core::Log("[UI_SaveNotice] - progress cannot be saved: " + problem);
    if (PopupConfirm* box = PopupConfirm::Instance())
        box->Show("NOTICE", "YOUR PROGRESS CANNOT BE SAVED RIGHT NOW. FREE SOME SPACE AND RESTART THE GAME.")
            ->HideNo()
            ->EditTextYes("OK");
}

}  // namespace game::ui
