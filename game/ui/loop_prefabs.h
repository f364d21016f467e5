#pragma once

namespace engine::scene {
class Object;
}  // namespace engine::scene

namespace game::ui {

class PopupDied;
class PopupPause;
class PopupRate;
class PopupReborn;
class PopupRewardStart;
class PopupKeys;
class PopupSettings;
class PopupWin;
class UI_ButtonStart;

// The course-end, pause, settings and rating screens and the menu's start button, assembled
// in the game's style for the scenes to place. Call inside the scene's build scope; names
// follow the driver's conventions (popup roots after their class, buttons after the operation
// they call). Hide lists are the scene's to fill.
class LoopPrefabs {
  public:
    static PopupWin* Win(engine::scene::Object* canvas);
    static PopupDied* Died(engine::scene::Object* canvas);
    static PopupReborn* Reborn(engine::scene::Object* canvas);
    static PopupPause* Pause(engine::scene::Object* canvas);
    static PopupRewardStart* RewardStart(engine::scene::Object* canvas);
    // `isCallback`: the course's settings, whose changes reach the running course.
    // With its KEYS screen (Keys) beside it.
    static PopupSettings* Settings(engine::scene::Object* canvas, bool isCallback);
    static PopupKeys* Keys(engine::scene::Object* canvas);
    static PopupRate* Rate(engine::scene::Object* canvas);
    static UI_ButtonStart* ButtonStart(engine::scene::Object* parent);

    // The panel of the joystick-drag checkbox inside a settings popup (the player's
    // checkbox behaviour goes on it), its tick and its button.
    static constexpr const char* kJoyStickConfig = "Setting_JoyStickConfig";
    static constexpr const char* kJoyStickTick = "Tick";
    static constexpr const char* kJoyStickCheckBox = "OnClickCheckBox";
};

}  // namespace game::ui
