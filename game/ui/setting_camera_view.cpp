#include "game/ui/setting_camera_view.h"

#include "game/frame/zarn_save.h"
#include "game/ui/setting_callback.h"

namespace game::ui {

namespace {
void ShowEntry(const engine::scene::Handle<engine::ui::Text>& txt, const std::vector<std::string>& list, int index) {
    engine::ui::Text* t = txt.Get();
    if (t && index >= 0 && index < static_cast<int>(list.size())) t->text = list[static_cast<std::size_t>(index)];
}
}  // namespace

void SettingCameraView::Show() {
    _index = frame::ZarnSave::GetSettingCameraIndex();
    ShowEntry(TxtCamera, CameraList, _index);
}

void SettingCameraView::OnClickNext() {
    const int count = static_cast<int>(CameraList.size());
    if (count == 0) return;
    _index = _index + 1 >= count ? 0 : _index + 1;
    Apply();
}

void SettingCameraView::OnClickPrev() {
    const int count = static_cast<int>(CameraList.size());
    if (count == 0) return;
    _index = _index - 1 < 0 ? count - 1 : _index - 1;
    Apply();
}

void SettingCameraView::Apply() {
    frame::ZarnSave::SetCameraView(_index);
    ShowEntry(TxtCamera, CameraList, frame::ZarnSave::GetSettingCameraIndex());
    if (IsCallback) SettingCallback::Instance()->RaiseCameraView();
}

}  // namespace game::ui
