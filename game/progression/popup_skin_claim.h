#pragma once
#include <functional>
#include <vector>

#include "engine/scene/handle.h"
#include "game/frame/singleton_game.h"
#include "game/progression/skin_claim_slot.h"
#include "game/ui/ad_requests.h"
#include "game/ui/popup_base.h"

namespace game::progression {

// After a won course in which a skin was picked up: the skin is the player's for one
// rewarded ad. Refusing (no-thanks, offered after a moment) lets it go; either way the win
// popup follows.
class PopupSkinClaim : public frame::SingletonGame<PopupSkinClaim> {
  public:
    engine::scene::Handle<::game::ui::PopupBase> PopupBase;
    engine::scene::ObjectHandle ButtonClaim;
    engine::scene::ObjectHandle SelectedPanel;  // shown once claimed
    engine::scene::ObjectHandle ButtonNoThanks;
    std::vector<engine::scene::Handle<SkinClaimSlot>> Slots;

    static constexpr double kNoThanksDelay = 3.5;  // seconds
    static constexpr double kCloseDelay = 1.0;     // seconds the claimed skin stays on show

    void Show();
    void OnClickClaim();
    // Clears the pending claim, closes, and opens the win popup.
    void Hide();
    // A rewarded ad for this screen or one of its slots; `granted` gets the reward's id.
    void RequestReward(int id, std::function<void(int)> granted);

    ui::AdRequests Ads;

    // The claim was offered in this course run.
    bool wasShown() const { return _wasShown; }

  private:
    frame::Routine ShowNoThanks();
    frame::Routine HideLater();
    bool _isClaimed = false;
    bool _wasShown = false;
};

}  // namespace game::progression
