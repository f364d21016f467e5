#pragma once
#include <string>
#include <vector>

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
    std::vector<std::string> ControlList{"BUTTON", "JOYSTICK"};

    void Show() override;
    void OnClickNext();
    void OnClickPrev();
    void ShowJoyStickConfig();

    int index() const { return _index; }

private:
    void Apply();
    int _index = 0;
};

}  // namespace game::ui
