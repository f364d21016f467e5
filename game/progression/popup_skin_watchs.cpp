#include "game/progression/popup_skin_watchs.h"

#include "game/frame/constants.h"
#include "game/frame/game_models.h"
#include "game/frame/game_save.h"
#include "game/progression/popup_skin_claim.h"
#include "game/progression/skin_models.h"
#include "game/ui/popup_rate.h"
#include "game/ui/popup_win.h"

namespace game::progression {

// NOTE: the offer comes between the finish and the win popup, and the win popup's
// interstitial is skipped once an offer ad has been watched (SkinWatchAdsSlot): the player who
// chose an ad is not handed a second one straight after. A run that offered its picked-up skin
// has had its ad offer already.
bool PopupSkinWatchs::Offer() {
    if (_isOffered) return false;
    if (const PopupSkinClaim* claim = PopupSkinClaim::Existing(); claim && claim->wasShown()) return false;
    _isOffered = true;
    Show();
    return true;
}

void PopupSkinWatchs::Show() {
    const int maxLevel = frame::GameModels::GetData().MaxLevel;
    if (maxLevel == 1) {
        ui::PopupWin::Instance()->Show();
        return;
    }
    if (maxLevel == frame::Constants::RateLevel && !frame::GameSave::IsRate()) {
        ui::PopupRate::Instance()->Show();
        return;
    }
    const std::vector<SkinConfig> list = SkinModels::GetSkinWatchAdsList();
    if (list.empty()) {
        ui::PopupWin::Instance()->Show();
        return;
    }
    if (::game::ui::PopupBase* popup = PopupBase.Get()) popup->Show();
    for (const auto& slot : Slots)
        if (SkinWatchAdsSlot* s = slot.Get()) s->SetActive(false);
    for (std::size_t i = 0; i < list.size() && i < Slots.size(); ++i)
        if (SkinWatchAdsSlot* s = Slots[i].Get()) {
            s->SetActive(true);
            s->Config(list[i]);
        }
    if (ButtonNoThanks) ButtonNoThanks->SetActive(false);
    StartCoroutine(ShowNoThanks());
}

frame::Routine PopupSkinWatchs::ShowNoThanks() {
    co_await engine::routine::WaitSeconds(kNoThanksDelay);
    if (ButtonNoThanks) ButtonNoThanks->SetActive(true);
}

void PopupSkinWatchs::Hide() {
    ::game::ui::PopupBase* popup = PopupBase.Get();
    // NOTE: the win popup records the win when it opens; a second tap must not record it again.
    if (popup && !popup->IsShow()) return;
    if (popup) popup->Exit();
    ui::PopupWin::Instance()->Show();
}

void PopupSkinWatchs::RequestReward(int id, std::function<void(int)> granted) {
    Ads.RewardVideo.Raise(id, std::move(granted));
}

}  // namespace game::progression
