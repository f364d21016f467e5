#include "game/progression/popup_challenges.h"

#include <string>

#include "game/frame/constants.h"
#include "game/frame/game_models.h"
#include "game/i18n/localization.h"

namespace game::progression {

void PopupChallenges::Show() {
    if (ui::PopupBase* popup = PopupBase.Get()) popup->Show();
    const bool open = frame::GameModels::GetData().MaxLevel >= frame::Constants::ChallengeLevel;
    if (engine::scene::Object* require = PanelRequire.Get()) require->SetActive(!open);
    if (engine::scene::Object* content = PanelContent.Get()) content->SetActive(open);
    if (engine::ui::Text* t = TxtRequire.Get(); t && !open)
        t->text = i18n::TrFormat("challenges.locked", {{"level", std::to_string(kRequiredLevel)}});
}

void PopupChallenges::Hide() {
    if (ui::PopupBase* popup = PopupBase.Get()) popup->Hide();
}

}  // namespace game::progression
