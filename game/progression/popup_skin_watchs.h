#pragma once
#include <functional>
#include <vector>

#include "engine/scene/handle.h"
#include "game/frame/singleton_game.h"
#include "game/progression/skin_watch_ads_slot.h"
#include "game/ui/ad_requests.h"
#include "game/ui/popup_base.h"

namespace game::progression {

// Before the win popup: up to three skins still locked behind ads, each the player's for
// one rewarded ad. Offered once per won course (see Offer); the win popup follows.
class PopupSkinWatchs : public frame::SingletonGame<PopupSkinWatchs> {
  public:
    engine::scene::Handle<::game::ui::PopupBase> PopupBase;
    engine::scene::ObjectHandle ButtonNoThanks;
    std::vector<engine::scene::Handle<SkinWatchAdsSlot>> Slots;  // at least three

    static constexpr double kNoThanksDelay = 2.0;  // seconds

    // The win's moment for the offer: true when it takes the win over (the offer or what it
    // leads to opens, and the win popup comes after). Once per course run, and never in a
    // run whose picked-up skin was just offered.
    bool Offer();
    void Show();
    // Closes, then the win popup.
    void Hide();
    // A rewarded ad for this screen or one of its slots; `granted` gets the reward's id.
    void RequestReward(int id, std::function<void(int)> granted);

    ui::AdRequests Ads;

  private:
    frame::Routine ShowNoThanks();
    bool _isOffered = false;
};

}  // namespace game::progression
