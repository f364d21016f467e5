/*
 * Relays a settings change to the running course in two stages: a Raise method runs the listeners
 * of its event, and those registered by Awake raise the typed signals. The sensitivity and camera
 * listeners read their values from the save at that moment, so the save must be written before the
 * raise.
 */
#include "game/ui/setting_callback.h"

#include "engine/scene/handle.h"
#include "game/frame/zarn_save.h"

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
    // The flag keeps a second call from adding the listener again, which would report each change
    // twice.
    if (_sensitive) return;
    _sensitive = true;
    // Holds a handle instead of a bare pointer, so the listener does nothing once the hub is gone.
    SettingSensitiveCallback.push_back([self = engine::scene::Handle<SettingCallback>(this)] {
        // A stored 0.75 is reported as 0.25, and a stored 0.5 as 0.
        if (SettingCallback* s = self.Get())
            s->SensitivityChanged.Raise(frame::ZarnSave::GetSensitive() - kSensitiveCentre);
    });
}

void SettingCallback::CameraView() {
    if (_cameraView) return;
    _cameraView = true;
    SettingCameraViewCallback.push_back([self = engine::scene::Handle<SettingCallback>(this)] {
        if (SettingCallback* s = self.Get())
            s->CameraViewChanged.Raise(frame::ZarnSave::GetSettingCameraIndex());
    });
}

void SettingCallback::Control() {
    if (_control) return;
    _control = true;
    SettingControlCallback.push_back([self = engine::scene::Handle<SettingCallback>(this)] {
        if (SettingCallback* s = self.Get()) s->ControlChanged.Raise();
    });
}

// A listener may add another while the event runs: go over a copy.
void SettingCallback::Raise(const Event& event) {
    // A listener added during the run is first called at the next raise.
    const Event copy = event;
    for (const auto& listener : copy)
        if (listener) listener();
}

void SettingCallback::RaiseSensitive() {
    Raise(SettingSensitiveCallback);
}
void SettingCallback::RaiseCameraView() {
    Raise(SettingCameraViewCallback);
}
void SettingCallback::RaiseControl() {
    Raise(SettingControlCallback);
}

}  // namespace game::ui
