#pragma once
#include <functional>
#include <vector>

#include "engine/scene/handle.h"
#include "game/base/singleton_game.h"
#include "game/progression/skin_claim_slot.h"
#include "game/ui/ad_requests.h"
#include "game/ui/popup_base.h"

namespace game::progression {

// A step of the course's end when a skin was picked up in the run: the skin is the player's
// for one rewarded ad. Refusing (no-thanks, offered after a moment) lets it go; either way
// Done follows.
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
    // Clears the pending claim, closes, and raises Done.
    void Hide();
    // A rewarded ad for this screen or one of its slots; `granted` gets the reward's id.
    void RequestReward(int id, std::function<void(int)> granted);

    ui::AdRequests Ads;
    // The skin picked up in the run (0 for none), and its claim settled: the run holds it.
    engine::core::Signal<int&> AskPendingSkin;
    engine::core::Signal<> ClaimCleared;
    int PendingSkin() const {
        int id = 0;
        AskPendingSkin.Raise(id);
        return id;
    }
    engine::core::Signal<bool> Done;  // claimed (true) or refused: the course's end goes on

  private:
    frame::Routine ShowNoThanks();
    frame::Routine HideLater();
    bool _isClaimed = false;
};

}  // namespace game::progression
