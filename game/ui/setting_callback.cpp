#include "game/ui/setting_callback.h"

#include "game/frame/zarn_save.h"
#include "game/ui/loop_seams.h"

namespace game::ui {

// The base sensitivity the player's own scale is measured from.
constexpr float kSensitiveCentre = 0.5f;

void SettingCallback::Awake() {
    MonoBase::Awake();
    Sensitive();
    CameraView();
    Control();
}

void SettingCallback::Sensitive() {
    if (_sensitive) return;
    _sensitive = true;
    SettingSensitiveCallback.push_back([] {
        if (LoopSeams::UpdateSensitivity) LoopSeams::UpdateSensitivity(frame::ZarnSave::GetSensitive() - kSensitiveCentre);
    });
}

void SettingCallback::CameraView() {
    if (_cameraView) return;
    _cameraView = true;
    SettingCameraViewCallback.push_back([] {
        if (LoopSeams::UpdateCameraView) LoopSeams::UpdateCameraView(frame::ZarnSave::GetSettingCameraIndex());
    });
}

void SettingCallback::Control() {
    if (_control) return;
    _control = true;
    SettingControlCallback.push_back([] { LoopSeams::Call(LoopSeams::ApplyMoveControl); });
}

// A listener may add another while the event runs: go over a copy.
void SettingCallback::Raise(const Event& event) {
    const Event copy = event;
    for (const auto& listener : copy)
        if (listener) listener();
}

void SettingCallback::RaiseSensitive() { Raise(SettingSensitiveCallback); }
void SettingCallback::RaiseCameraView() { Raise(SettingCameraViewCallback); }
void SettingCallback::RaiseControl() { Raise(SettingControlCallback); }

}  // namespace game::ui
