#include "game/progression/skin_watch_ads_slot.h"

#include "game/ads/ads_reward_id.h"
#include "game/progression/popup_skin_watchs.h"
#include "game/progression/skin_models.h"

namespace game::progression {

void SkinWatchAdsSlot::Config(const SkinConfig& c) {
    _c = c;
    if (PanelChoose) PanelChoose->SetActive(false);
    if (engine::ui::ModelView* view = Renderer.Get();
        view && c.Id >= 0 && static_cast<std::size_t>(c.Id) < SkinMatList.size())
        view->material = SkinMatList[static_cast<std::size_t>(c.Id)];
    const bool owned = SkinModels::IsBuy(c.Id);
    if (ButtonWatchAds) ButtonWatchAds->SetActive(!owned);
    if (owned && PanelChoose) PanelChoose->SetActive(true);
}

void SkinWatchAdsSlot::OnClick() {
    const engine::scene::Handle<SkinWatchAdsSlot> self(this);
    PopupSkinWatchs::Instance()->RequestReward(ads::AdsRewardID::SkinWatchs, [self](int id) {
        SkinWatchAdsSlot* slot = self.Get();
        if (!slot || id != ads::AdsRewardID::SkinWatchs) return;
        // One ad is enough here, whatever the shop asks.
        SkinModels::Buy(slot->_c.Id);
        slot->Config(slot->_c);
        // The player has just watched an ad: the screen after the offer shows none.
        if (PopupSkinWatchs* offer = PopupSkinWatchs::Existing()) offer->NoteAdWatched();
    });
}

}  // namespace game::progression
