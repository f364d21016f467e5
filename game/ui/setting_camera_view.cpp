/*
 * Steps through the camera views, stores the choice and, when IsCallback is set, tells the running
 * course.
 */
#include "game/ui/setting_camera_view.h"

#include "game/save/zarn_save.h"
#include "game/ui/setting_callback.h"

namespace game::ui {

void SettingCameraView::Show() {
    _index = frame::ZarnSave::GetSettingCameraIndex();
    ShowEntry(TxtCamera, CameraList, _index);
}

void SettingCameraView::OnClickNext() {
    const int count = static_cast<int>(CameraList.size());
    // An empty list has no valid index to step to, so nothing is stored.
    if (count == 0) return;
    _index = Cycle(_index, count, +1);
    Apply();
}

void SettingCameraView::OnClickPrev() {
    const int count = static_cast<int>(CameraList.size());
    if (count == 0) return;
    _index = Cycle(_index, count, -1);
    Apply();
}

void SettingCameraView::Apply() {
    // Stored first, because both the label below and the hub's listener read the view back from
    // the save.
    frame::ZarnSave::SetCameraView(_index);
    ShowEntry(TxtCamera, CameraList, frame::ZarnSave::GetSettingCameraIndex());
    if (IsCallback)
        if (auto* settingCallback = SettingCallback::Instance()) settingCallback->RaiseCameraView();
}

}  // namespace game::ui
