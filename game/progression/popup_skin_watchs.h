#pragma once
#include <functional>
#include <vector>

#include "engine/scene/handle.h"
#include "game/base/singleton_game.h"
#include "game/progression/skin_watch_ads_slot.h"
#include "game/ui/ad_requests.h"
#include "game/ui/popup_base.h"

namespace game::progression {

// A step of the course's end before the win screen: up to three skins still locked behind
// ads, each the player's for one rewarded ad. When it opens is the course end's choice (at
// most once per app session, and only with a rewarded ad ready); Done follows.
class PopupSkinWatchs : public frame::SingletonGame<PopupSkinWatchs> {
  public:
    engine::scene::Handle<::game::ui::PopupBase> PopupBase;
    engine::scene::ObjectHandle ButtonNoThanks;
    std::vector<engine::scene::Handle<SkinWatchAdsSlot>> Slots;  // at least three

    static constexpr double kNoThanksDelay = 2.0;  // seconds

    // Some ad skin is still locked: there is something to offer.
    static bool HasOffer();
    void Show();
    // Closes, then Done.
    void Hide();
    // A rewarded ad for this screen or one of its slots; `granted` gets the reward's id.
    void RequestReward(int id, std::function<void(int)> granted);

    ui::AdRequests Ads;
    // Closed: the course's end goes on; true when an offer's ad was watched.
    engine::core::Signal<bool> Done;
    void NoteAdWatched() { _adWatched = true; }

    // Offered in this run of the app; lives across scene loads, false at process start.
    static inline bool OfferedThisSession = false;

  private:
    frame::Routine ShowNoThanks();
    bool _adWatched = false;
};

}  // namespace game::progression
