#pragma once

namespace engine::scene {
class Object;
class World;
}  // namespace engine::scene
namespace game::ui {
class PopupSettings;
}  // namespace game::ui

namespace content::scenes {

// The course's end, pause, settings and rating screens, and the hub that applies settings to
// the running course. `hud` is the HUD's canvas and `popups` the canvas above it; the HUD
// and the on-screen controls already in the scene go on the screens' hide lists.
// Puts the player's joystick-drag checkbox into a settings popup's panel for it.
void AttachJoyStickConfig(game::ui::PopupSettings& settings);

void AddCourseScreens(engine::scene::World& world, engine::scene::Object* hud, engine::scene::Object* popups);

}  // namespace content::scenes
