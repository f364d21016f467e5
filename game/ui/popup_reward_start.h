/*
 * Declares a popup that offers a set amount of gold, paid by the claim and not by closing.
 */
#pragma once
#include "engine/scene/handle.h"
#include "engine/ui/text.h"
#include "game/base/singleton_game.h"
#include "game/ui/ad_requests.h"
#include "game/ui/popup_base.h"

namespace game::ui {

// A one-button gift of gold.
class PopupRewardStart : public frame::SingletonGame<PopupRewardStart> {
  public:
    engine::scene::Handle<::game::ui::PopupBase> PopupBase;
    engine::scene::Handle<engine::ui::Text> TxtGold;
    // Read both at Show and at the claim, so set it before Show.
    int GoldClaim = 100;

    void Show();
    void OnClickClaim();
    void Hide();

    AdRequests Ads;
};

}  // namespace game::ui
