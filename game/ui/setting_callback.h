#pragma once
#include "engine/core/signal.h"
#include "game/base/singleton_game.h"

namespace game::ui {

// The game scene's hub of settings changes: the course's settings widgets raise these, and
// the listeners added when the hub first becomes active apply each change to the running
// course (the player's look sensitivity and camera view, the on-screen controls).
class SettingCallback : public frame::SingletonGame<SettingCallback> {
  public:
    using Event = engine::core::Signal<>;
    Event SettingSensitiveCallback;
    Event SettingCameraViewCallback;
    Event SettingControlCallback;

    void Awake() override;

    // Register the game's listeners, each once.
    void Sensitive();
    void CameraView();
    void Control();

    void RaiseSensitive();
    void RaiseCameraView();
    void RaiseControl();

    // The default listeners' reports, for the player of the scene.
    engine::core::Signal<float> SensitivityChanged;  // the stored sensitivity less its centre
    engine::core::Signal<int> CameraViewChanged;     // the stored view's index
    engine::core::Signal<> ControlChanged;           // the stored control scheme

  private:
    engine::core::Connections _defaults;
    bool _sensitive = false;
    bool _cameraView = false;
    bool _control = false;
};

}  // namespace game::ui
