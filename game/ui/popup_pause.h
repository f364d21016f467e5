#pragma once
#include <vector>
#include "game/ui/ad_requests.h"

#include "engine/scene/handle.h"
#include "game/base/singleton_game.h"
#include "game/ui/popup_base.h"

namespace game::ui {

// Opened by the HUD's pause button. The course stands still behind it (and behind the
// settings opened from it): the player, the items, the enemies and the run's clock wait
// until it closes or the scene changes. Its own motion runs on real time.
class PopupPause : public frame::SingletonGame<PopupPause> {
  public:
    engine::scene::Handle<::game::ui::PopupBase> PopupBase;
    std::vector<engine::scene::ObjectHandle> HideList;

    void Show();
    void Hide();
    void OnClickResume();
    void OnClickSetting();
    void OnClickMarketPlace();
    void OnClickMenu();
    void OnDestroy() override;

    AdRequests Ads;

  private:
    static void HoldGame(bool held);
};

}  // namespace game::ui
