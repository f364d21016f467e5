/*
 * Steps through the control schemes, stores the choice and keeps the joystick panel in line with
 * it. The panel is not switched here but through two signals, so a listener decides how it
 * appears.
 */
#include "game/ui/setting_control.h"

#include "game/save/zarn_save.h"
#include "game/ui/ad_requests.h"
#include "game/ui/setting_callback.h"

namespace game::ui {

void SettingControl::Show() {
    _index = frame::ZarnSave::GetSettingControlIndex();
    ShowEntry(TxtControl, ControlList, _index);
    ShowJoyStickConfig();
}

void SettingControl::OnClickNext() {
    const int count = static_cast<int>(ControlList.size());
    if (count == 0) return;
    _index = Cycle(_index, count, +1);
    Apply();
}

void SettingControl::OnClickPrev() {
    const int count = static_cast<int>(ControlList.size());
    if (count == 0) return;
    _index = Cycle(_index, count, -1);
    Apply();
}

void SettingControl::Apply() {
    // The save must change first: the label, the panel and the hub's listeners all work from the
    // stored scheme.
    frame::ZarnSave::SetControl(_index);
    ShowEntry(TxtControl, ControlList, frame::ZarnSave::GetSettingControlIndex());
    ShowJoyStickConfig();
    if (IsCallback)
        if (auto* settingCallback = SettingCallback::Instance()) settingCallback->RaiseControl();
}

void SettingControl::ShowJoyStickConfig() {
    engine::scene::Object* panel = JoyStickConfig.Get();
    if (!panel) return;
    // Index 1 is settings.control_joystick in ControlList; reordering that list would show the
    // panel for the wrong scheme.
    if (frame::ZarnSave::GetSettingControlIndex() == 1) {
        JoyStickConfigShown.Raise(*panel, IsCallback);
    } else {
        JoyStickConfigHidden.Raise(*panel);
    }
}

}  // namespace game::ui
