#pragma once
#include "engine/core/signal.h"
#include "engine/input/touch_controls.h"
#include "engine/scene/handle.h"
#include "game/base/singleton_game.h"

namespace game::player {

// The touch joystick, shown when the control setting says joystick.
class UI_JoyStick : public frame::SingletonGame<UI_JoyStick> {
  public:
    engine::scene::Handle<engine::input::TouchStick> JoyStickControl;

    void Awake() override;
    void Show();
    void Hide();
};

// The joystick's drag option in the settings.
class Setting_JoyStickConfig : public frame::MonoBase {
  public:
    engine::scene::ObjectHandle Panel;
    engine::scene::ObjectHandle Tick;

    // With `isCallback`, changing the option re-applies the controls of the running course.
    void Show(bool isCallback);
    void Hide();
    void OnClickCheckBox();

    // The drag option changed while the course runs (shown with `isCallback`).
    engine::core::Signal<> DragChanged;

  private:
    bool _isCallback = false;
};

}  // namespace game::player
