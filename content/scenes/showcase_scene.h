#pragma once
#include <string_view>

namespace engine::scene {
class World;
}

namespace content::scenes {

// Every model, skin, block and effect of the game laid out side by side (zarn --showcase).
// Keys 1, 2 and 3 switch between the Sunrise, Night and Lava skies.
inline constexpr std::string_view kShowcaseScene = "ShowcaseScene";

void BuildShowcaseScene(engine::scene::World& world);

}  // namespace content::scenes
