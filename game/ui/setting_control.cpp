#include "game/ui/setting_control.h"

#include "game/frame/zarn_save.h"
#include "game/ui/loop_seams.h"
#include "game/ui/setting_callback.h"

namespace game::ui {

namespace {
void ShowEntry(const engine::scene::Handle<engine::ui::Text>& txt, const std::vector<std::string>& list, int index) {
    engine::ui::Text* t = txt.Get();
    if (t && index >= 0 && index < static_cast<int>(list.size())) t->text = list[static_cast<std::size_t>(index)];
}
}  // namespace

void SettingControl::Show() {
    _index = frame::ZarnSave::GetSettingControlIndex();
    ShowEntry(TxtControl, ControlList, _index);
    ShowJoyStickConfig();
}

void SettingControl::OnClickNext() {
    const int count = static_cast<int>(ControlList.size());
    if (count == 0) return;
    _index = _index + 1 >= count ? 0 : _index + 1;
    Apply();
}

void SettingControl::OnClickPrev() {
    const int count = static_cast<int>(ControlList.size());
    if (count == 0) return;
    _index = _index - 1 < 0 ? count - 1 : _index - 1;
    Apply();
}

void SettingControl::Apply() {
    frame::ZarnSave::SetControl(_index);
    ShowEntry(TxtControl, ControlList, frame::ZarnSave::GetSettingControlIndex());
    ShowJoyStickConfig();
    if (IsCallback) SettingCallback::Instance()->RaiseControl();
}

void SettingControl::ShowJoyStickConfig() {
    engine::scene::Object* panel = JoyStickConfig.Get();
    if (!panel) return;
    if (frame::ZarnSave::GetSettingControlIndex() == 1) {
        if (LoopSeams::ShowJoyStickConfig) LoopSeams::ShowJoyStickConfig(*panel, IsCallback);
    } else if (LoopSeams::HideJoyStickConfig) {
        LoopSeams::HideJoyStickConfig(*panel);
    }
}

}  // namespace game::ui
