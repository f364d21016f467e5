#include "game/progression/popup_skin_watchs.h"

#include "game/progression/skin_models.h"

namespace game::progression {

bool PopupSkinWatchs::HasOffer() {
    return !SkinModels::GetSkinWatchAdsList().empty();
}

// NOTE: the win screen's interstitial is skipped once an offer ad has been watched
// (SkinWatchAdsSlot): the player who chose an ad is not handed a second one straight after.
void PopupSkinWatchs::Show() {
    OfferedThisSession = true;
    const std::vector<SkinConfig> list = SkinModels::GetSkinWatchAdsList();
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
    // NOTE: a second tap must not move the course's end on twice.
    if (popup && !popup->IsShow()) return;
    if (popup) popup->Exit();
    Done.Raise(_adWatched);
}

void PopupSkinWatchs::RequestReward(int id, std::function<void(int)> granted) {
    Ads.RewardVideo.Raise(id, std::move(granted));
}

}  // namespace game::progression
