#include "game/ui/popup_pause.h"

#include "engine/core/clock.h"
#include "engine/scene/world.h"
#include "game/base/constants.h"
#include "game/base/game_context.h"
#include "game/ui/ad_requests.h"
#include "game/ui/popup_settings.h"

namespace game::ui {

void PopupPause::HoldGame(bool held) {
    if (engine::core::Clock::Exists()) engine::core::Clock::Get().SetHeld(held);
}

void PopupPause::Show() {
    // The pause never stacks over another screen (a death, the win, a message).
    if (::game::ui::PopupBase::AnyShown()) return;
    HoldGame(true);
    if (::game::ui::PopupBase* popup = PopupBase.Get()) popup->Show();
    for (const auto& o : HideList)
        if (o) o->SetActive(false);
}

void PopupPause::Hide() {
    HoldGame(false);
    if (::game::ui::PopupBase* popup = PopupBase.Get()) popup->Hide();
    for (const auto& o : HideList)
        if (o) o->SetActive(true);
}

void PopupPause::OnClickResume() {
    Hide();
}

// Leaving the course from the pause (or any scene change) must not leave the next one held.
void PopupPause::OnDestroy() {
    HoldGame(false);
    SingletonGame::OnDestroy();
}

void PopupPause::OnClickSetting() {
    if (auto* popupSettings = PopupSettings::Instance()) popupSettings->Show();
}

void PopupPause::OnClickMarketPlace() {
    if (!PopupBase::TakeFlow(PopupBase)) return;
    Ads.Inter.Raise(InterPlacement::PopupPause);
    // The menu opens the skins when it starts.
    frame::GameContext::IsOpenSkin = true;
    engine::scene::World::Get().LoadScene(frame::Constants::MenuScene);
}

void PopupPause::OnClickMenu() {
    if (!PopupBase::TakeFlow(PopupBase)) return;
    Ads.Inter.Raise(InterPlacement::PopupPause);
    engine::scene::World::Get().LoadScene(frame::Constants::MenuScene);
}

}  // namespace game::ui
