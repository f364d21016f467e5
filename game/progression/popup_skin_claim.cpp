#include "game/progression/popup_skin_claim.h"

#include "game/ads/ads_reward_id.h"
#include "game/progression/skin_models.h"

namespace game::progression {

namespace {
constexpr const char* kNoThanksRoutine = "ShowNoThanks";

}  // namespace

void PopupSkinClaim::Show() {
    if (::game::ui::PopupBase* popup = PopupBase.Get()) popup->Show();
    const int id = PendingSkin();
    for (const auto& slot : Slots)
        if (SkinClaimSlot* s = slot.Get(); s && s->Id == id) {
            s->SetActive(true);
            break;
        }
    StartCoroutine(ShowNoThanks(), kNoThanksRoutine);
}

frame::Routine PopupSkinClaim::ShowNoThanks() {
    co_await engine::routine::WaitSeconds(kNoThanksDelay);
    if (ButtonNoThanks) ButtonNoThanks->SetActive(true);
}

void PopupSkinClaim::OnClickClaim() {
    const engine::scene::Handle<PopupSkinClaim> self(this);
    RequestReward(ads::AdsRewardID::SkinClaim, [self](int id) {
        PopupSkinClaim* popup = self.Get();
        // NOTE: a second grant (two requests made before the first answered) claims nothing
        // more and must not close the popup twice.
        if (!popup || id != ads::AdsRewardID::SkinClaim || popup->_isClaimed) return;
        popup->_isClaimed = true;
        SkinModels::Buy(popup->PendingSkin());
        if (popup->ButtonClaim) popup->ButtonClaim->SetActive(false);
        if (popup->SelectedPanel) popup->SelectedPanel->SetActive(true);
        if (popup->ButtonNoThanks) popup->ButtonNoThanks->SetActive(false);
        // The no-thanks button would otherwise come back under the claimed skin.
        popup->StopCoroutine(kNoThanksRoutine);
        popup->StartCoroutine(popup->HideLater());
    });
}

frame::Routine PopupSkinClaim::HideLater() {
    co_await engine::routine::WaitSeconds(kCloseDelay);
    Hide();
}

void PopupSkinClaim::Hide() {
    ::game::ui::PopupBase* popup = PopupBase.Get();
    // NOTE: a second tap must not move the course's end on twice.
    if (popup && !popup->IsShow()) return;
    ClaimCleared.Raise();
    if (popup) popup->Exit();
    Done.Raise(_isClaimed);
}

void PopupSkinClaim::RequestReward(int id, std::function<void(int)> granted) {
    Ads.RewardVideo.Raise(id, std::move(granted));
}

}  // namespace game::progression
