#include "game/modes/popup_elder_dragon.h"

#include "engine/scene/world.h"
#include "game/base/constants.h"
#include "game/sound/sound_utils.h"

namespace game::modes {

void PopupElderDragon::Show(const frame::WinRun& run) {
    // One victory per course: a second call must not cheer, count an ad or write again.
    if (_isShown) return;
    _isShown = true;
    Opened.Raise();
    sound::SoundUtils::Win();
    sound::SoundUtils::Clap();
    if (ui::PopupBase* popup = PopupBase.Get()) popup->Show();
    for (const auto& o : HideList)
        if (o) o->SetActive(false);
    // The win popup's celebration: the victory plays its effects the same way.
    for (std::size_t i = 0; i < EffectList.size(); ++i)
        StartCoroutine(StartEffect(EffectList[i], kFirstEffect + static_cast<float>(i) * kEffectStep));
    Ads.Inter.Raise(ui::InterPlacement::PopupElderDragon);
    ui::PlayWinStars(Stars.Get(), run);
}

frame::Routine PopupElderDragon::StartEffect(engine::scene::ObjectHandle effect, float delay) {
    co_await engine::routine::WaitSeconds(static_cast<double>(delay));
    if (effect) effect->SetActive(true);
}

void PopupElderDragon::Hide() {
    if (ui::PopupBase* popup = PopupBase.Get()) popup->Hide();
}

void PopupElderDragon::OnClickNext() {
    engine::scene::World::Get().LoadScene(frame::Constants::MenuScene);
}

void PopupElderDragon::OnClickMenu() {
    engine::scene::World::Get().LoadScene(frame::Constants::MenuScene);
}

}  // namespace game::modes
