#pragma once
#include "engine/scene/handle.h"
#include "game/base/singleton_game.h"
#include "game/ui/ad_requests.h"
#include "game/ui/popup_base.h"

namespace game::ui {

// After a death while lives remain: respawn at the last checkpoint, skip the course for a
// rewarded ad (not in the boss course), or leave to the menu.
class PopupDied : public frame::SingletonGame<PopupDied> {
  public:
    engine::scene::Handle<::game::ui::PopupBase> PopupBase;
    engine::scene::ObjectHandle ButtonPassLevel;

    void Show();
    void OnClickReSpawn();
    void OnClickMenu();
    void OnClickPassThisLevel();

    AdRequests Ads;
    engine::core::Signal<> Shown;
    engine::core::Signal<> RebornChosen;  // back at the last checkpoint
};

}  // namespace game::ui
