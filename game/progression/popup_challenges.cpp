/*
 * Opens and closes the challenges popup, choosing at each opening between the cards and the
 * requirement by the saved MaxLevel.
 */
#include "game/progression/popup_challenges.h"

#include <string>

#include "game/base/constants.h"
#include "game/i18n/localization.h"
#include "game/save/game_models.h"

namespace game::progression {

void PopupChallenges::Show() {
    if (ui::PopupBase* popup = PopupBase.Get()) popup->Show();
    const bool open = frame::GameModels::GetData().MaxLevel >= frame::Constants::ChallengeLevel;
    // Both panels are set every time, always to opposite states, so a popup last opened while
    // locked switches over once the challenges open.
    if (engine::scene::Object* require = PanelRequire.Get()) require->SetActive(!open);
    if (engine::scene::Object* content = PanelContent.Get()) content->SetActive(open);
    if (engine::ui::Text* t = TxtRequire.Get(); t && !open)
        t->text = i18n::TrFormat("challenges.locked", {{"level", std::to_string(kRequiredLevel)}});
}

void PopupChallenges::Hide() {
    if (ui::PopupBase* popup = PopupBase.Get()) popup->Hide();
}

}  // namespace game::progression
