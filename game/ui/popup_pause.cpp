#include "game/ui/popup_pause.h"

#include "engine/scene/world.h"
#include "game/frame/constants.h"
#include "game/frame/game_context.h"
#include "game/ui/ad_requests.h"
#include "game/ui/popup_settings.h"

namespace game::ui {

void PopupPause::Show() {
    if (::game::ui::PopupBase* popup = PopupBase.Get()) popup->Show();
    for (const auto& o : HideList)
        if (o) o->SetActive(false);
}

void PopupPause::Hide() {
    if (::game::ui::PopupBase* popup = PopupBase.Get()) popup->Hide();
    for (const auto& o : HideList)
        if (o) o->SetActive(true);
}

void PopupPause::OnClickResume() { Hide(); }

void PopupPause::OnClickSetting() { PopupSettings::Instance()->Show(); }

void PopupPause::OnClickMarketPlace() {
    Ads.Inter.Raise(InterPlacement::PopupPause);
    // The menu opens the skins when it starts.
    frame::GameContext::IsOpenSkin = true;
    engine::scene::World::Get().LoadScene(frame::Constants::MenuScene);
}

void PopupPause::OnClickMenu() {
    Ads.Inter.Raise(InterPlacement::PopupPause);
    engine::scene::World::Get().LoadScene(frame::Constants::MenuScene);
}

}  // namespace game::ui
