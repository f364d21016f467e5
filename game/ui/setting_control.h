#pragma once
#include <string>
#include <vector>
#include "engine/core/signal.h"

#include "engine/scene/handle.h"
#include "engine/ui/text.h"
#include "game/ui/setting_base.h"

namespace game::ui {

// The movement control selector: on-screen buttons or joystick, with the joystick's drag
// checkbox shown only for the joystick.
class SettingControl : public SettingBase {
  public:
    engine::scene::Handle<engine::ui::Text> TxtControl;
    engine::scene::ObjectHandle JoyStickConfig;
    std::vector<std::string> ControlList{"settings.control_button", "settings.control_joystick"};

    void Show() override;
    void OnClickNext();
    void OnClickPrev();
    void ShowJoyStickConfig();

    int index() const { return _index; }

    // The joystick-drag panel, held by the player's side, is shown (with whether a change
    // re-applies the running course's controls) or hidden.
    engine::core::Signal<engine::scene::Object&, bool> JoyStickConfigShown;
    engine::core::Signal<engine::scene::Object&> JoyStickConfigHidden;

  private:
    void Apply();
    int _index = 0;
};

}  // namespace game::ui
