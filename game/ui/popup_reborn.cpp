#include "game/ui/popup_reborn.h"

#include <algorithm>
#include <string>

#include "engine/core/clock.h"
#include "engine/scene/world.h"
#include "game/base/constants.h"
#include "game/i18n/localization.h"
#include "game/ui/ad_requests.h"
#include "game/ui/ui_heart.h"

namespace game::ui {

void PopupReborn::Show() {
    if (::game::ui::PopupBase* popup = PopupBase.Get()) popup->Show();
    Init();
    Shown.Raise();
}

void PopupReborn::Init() {
    _maxTime = MAX_TIME;
    _fillTime = static_cast<float>(MAX_TIME);
    if (engine::ui::Image* c = Circle.Get()) c->fillAmount = 1.0f;
    if (engine::ui::Text* t = TxtTime.Get()) t->text = std::to_string(MAX_TIME);
    if (ButtonNoThanks) ButtonNoThanks->SetActive(false);
    // The refill is a rewarded ad's price: with the ads off it is not offered.
    const bool adsOff = Ads.AdsOff();
    if (ButtonAddMoreHearts) ButtonAddMoreHearts->SetActive(!adsOff);
    if (engine::ui::Text* t = TxtMessage.Get()) t->text = i18n::Tr(adsOff ? kRestartText : kOfferText);
    _isRun = true;
    _adSeen = false;
    StopCoroutine(kCountdown);
    StartCoroutine(Countdown(), kCountdown);
}

frame::Routine PopupReborn::Countdown() {
    for (;;) {
        co_await engine::routine::WaitSeconds(1.0);
        // A phone stops the game while a full-screen ad covers it, as the desktop's ads hold
        // it; an ad that reports itself on screen without holding the game still must not
        // outlast the offer: the offer holds its seconds while one plays, and the second an
        // ad broke into starts afresh once it is closed.
        if (_adSeen || Ads.AdOnScreen()) {
            while (Ads.AdOnScreen()) co_await engine::routine::NextFrame{};
            _adSeen = false;
            continue;
        }
        --_maxTime;
        if (engine::ui::Text* t = TxtTime.Get()) t->text = std::to_string(_maxTime);
        if (_maxTime == kNoThanksFrom && ButtonNoThanks) ButtonNoThanks->SetActive(true);
        if (_maxTime <= 0) {
            Restart();
            co_return;
        }
    }
}

void PopupReborn::Update() {
    if (!_isRun) return;
    if (Ads.AdOnScreen()) {
        _adSeen = true;
        return;
    }
    _fillTime -= engine::core::Clock::Get().DeltaTime();
    if (engine::ui::Image* c = Circle.Get())
        c->fillAmount = std::max(0.0f, _fillTime / static_cast<float>(MAX_TIME));
}

void PopupReborn::OnClickAddMoreHearts() {
    const engine::scene::Handle<PopupReborn> self(this);
    Ads.RewardVideo.Raise(RewardIds::Reborn, [self](int id) {
        PopupReborn* popup = self.Get();
        if (!popup || id != RewardIds::Reborn || !PopupBase::TakeFlow(popup->PopupBase)) return;
        if (auto* hearts = UI_Heart::Instance()) hearts->RefillHeart();
        popup->RebornGranted.Raise();
        if (::game::ui::PopupBase* base = popup->PopupBase.Get()) base->Hide();
        popup->StopCoroutine(kCountdown);
        // The circle stops with its countdown.
        popup->_isRun = false;
    });
}

// NOTE: the countdown is stopped so that it cannot restart the course a second time in the
// frame before the load takes effect.
void PopupReborn::OnClickNoThank() {
    if (!PopupBase::TakeFlow(PopupBase)) return;
    StopCoroutine(kCountdown);
    Restart();
}

void PopupReborn::Cancel() {
    StopCoroutine(kCountdown);
    _isRun = false;
    if (::game::ui::PopupBase* popup = PopupBase.Get()) popup->Exit();
}

void PopupReborn::Restart() {
    _isRun = false;
    Ads.Inter.Raise(InterPlacement::PopupReborn);
    engine::scene::World::Get().LoadScene(frame::Constants::LoadingScene);
}

}  // namespace game::ui
