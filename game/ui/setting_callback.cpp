/*
 * Turns bare "something changed" events into reports that carry the stored value. A widget stores
 * its setting and calls a Raise method; the default listener then reads the save and raises the
 * matching Changed signal. The value must therefore be stored before the raise.
 */
#include "game/ui/setting_callback.h"

#include "engine/scene/handle.h"
#include "game/save/zarn_save.h"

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
    // The flag keeps a repeated call from subscribing twice, which would report each change twice.
    if (_sensitive) return;
    _sensitive = true;
    // The listener holds a handle and looks it up on each raise, so it does nothing once the hub
    // is gone.
    _defaults += SettingSensitiveCallback.Subscribe([self = engine::scene::Handle<SettingCallback>(this)] {
        // A stored 0.7 is reported as 0.2, and the centre itself as 0.
        if (SettingCallback* s = self.Get())
            s->SensitivityChanged.Raise(frame::ZarnSave::GetSensitive() - kSensitiveCentre);
    });
}

void SettingCallback::CameraView() {
    if (_cameraView) return;
    _cameraView = true;
    _defaults += SettingCameraViewCallback.Subscribe([self = engine::scene::Handle<SettingCallback>(this)] {
        if (SettingCallback* s = self.Get())
            s->CameraViewChanged.Raise(frame::ZarnSave::GetSettingCameraIndex());
    });
}

void SettingCallback::Control() {
    if (_control) return;
    _control = true;
    _defaults += SettingControlCallback.Subscribe([self = engine::scene::Handle<SettingCallback>(this)] {
        if (SettingCallback* s = self.Get()) s->ControlChanged.Raise();
    });
}

void SettingCallback::RaiseSensitive() {
    SettingSensitiveCallback.Raise();
}
void SettingCallback::RaiseCameraView() {
    SettingCameraViewCallback.Raise();
}
void SettingCallback::RaiseControl() {
    SettingControlCallback.Raise();
}

}  // namespace game::ui
