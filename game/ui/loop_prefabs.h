#pragma once
#include <string>

#include <glm/glm.hpp>

namespace engine::scene {
class Object;
}  // namespace engine::scene
namespace engine::ui {
class Text;
}  // namespace engine::ui

namespace game::ui {

class PopupBase;
class PopupDied;
class PopupPause;
class PopupRate;
class PopupReborn;
class PopupRewardStart;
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
    static PopupSettings* Settings(engine::scene::Object* canvas, bool isCallback);
    static PopupRate* Rate(engine::scene::Object* canvas);
    static UI_ButtonStart* ButtonStart(engine::scene::Object* parent);

    // The panel of the joystick-drag checkbox inside a settings popup (the player's
    // checkbox behaviour goes on it), its tick and its button.
    static constexpr const char* kJoyStickConfig = "Setting_JoyStickConfig";
    static constexpr const char* kJoyStickTick = "Tick";
    static constexpr const char* kJoyStickCheckBox = "OnClickCheckBox";

    // The pieces of these screens, for popups assembled elsewhere in the same style: a
    // full-screen root named after the popup with its show and hide animator, a dimming
    // backdrop and a titled window that grows in; and a celebration burst around a window.
    struct PopupFrame {
        engine::scene::Object* root = nullptr;
        PopupBase* popup = nullptr;
        engine::scene::Object* window = nullptr;
        engine::ui::Text* title = nullptr;
    };
    static PopupFrame FramePopup(engine::scene::Object* canvas, const std::string& name, glm::vec2 size,
                                 const std::string& title);
    static engine::scene::Object* CelebrationBurst(engine::scene::Object* parent, const std::string& name, glm::vec2 at,
                                                   glm::vec4 color);
};

}  // namespace game::ui
