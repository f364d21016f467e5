#pragma once
#include <functional>

#include "engine/core/signal.h"
#include "engine/scene/handle.h"
#include "engine/ui/text.h"
#include "game/base/singleton_game.h"
#include "game/ui/ad_requests.h"
#include "game/ui/popup_base.h"

namespace game::progression {

// The menu's challenges: the three cards once course 5 has been passed, the requirement
// before.
class PopupChallenges : public frame::SingletonGame<PopupChallenges> {
  public:
    engine::scene::Handle<ui::PopupBase> PopupBase;
    engine::scene::ObjectHandle PanelContent;
    engine::scene::ObjectHandle PanelRequire;
    engine::scene::Handle<engine::ui::Text> TxtRequire;

    // The course whose win opens the challenges.
    static constexpr int kRequiredLevel = 5;

    // The claim's rewarded ad.
    ui::AdRequests Ads;
    // A reward skin has been put on: the menu's preview dresses in it.
    engine::core::Signal<> RewardEquipped;
    engine::core::Signal<int&> AskPlayTime;  // seconds played this session; unanswered: 0

    void Show();
    void Hide();
};

}  // namespace game::progression
