#pragma once
#include <vector>

#include "engine/scene/handle.h"
#include "game/base/singleton_game.h"
#include "game/ui/popup_base.h"
#include "game/ui/setting_base.h"

namespace game::ui {

// Camera view, movement control, look sensitivity, music and sound.
class PopupSettings : public frame::SingletonGame<PopupSettings> {
  public:
    engine::scene::Handle<::game::ui::PopupBase> PopupBase;
    std::vector<engine::scene::Handle<SettingBase>> SettingList;

    // Opens, then refreshes every widget from the stored values, in list order.
    void Show();
    void Hide();
};

}  // namespace game::ui
