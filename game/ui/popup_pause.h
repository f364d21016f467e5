#pragma once
#include "game/ui/ad_requests.h"
#include <vector>

#include "engine/scene/handle.h"
#include "game/frame/singleton_game.h"
#include "game/ui/popup_base.h"

namespace game::ui {

// Opened by the HUD's pause button. The course keeps running behind it: time, the run's
// clock and the enemies go on.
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

    AdRequests Ads;
};

}  // namespace game::ui
