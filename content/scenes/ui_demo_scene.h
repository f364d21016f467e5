#pragma once

namespace engine::scene {
class World;
}

namespace content::scenes {

// A showcase of the interface kit over a small block scene: the course HUD, the message box,
// the coin burst, floating texts, tutorial banners, tabs, a scrolling list and a slider.
// Reached with --dev-scene UiDemoScene; its buttons are named for the driver.
inline constexpr const char* kUiDemoScene = "UiDemoScene";
void BuildUiDemoScene(engine::scene::World& world);

}  // namespace content::scenes
