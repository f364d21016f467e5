#pragma once
#include <string_view>

namespace engine::scene {
class World;
}

namespace content::scenes {

// The scene the game opens with; never loaded by name afterwards.
inline constexpr std::string_view kFirstScene = "SplashScene";

// Registers every scene of the game with the world, by name.
void RegisterScenes(engine::scene::World& world);
// True for the name of a scene RegisterScenes registers.
bool IsSceneName(std::string_view name);

}  // namespace content::scenes
