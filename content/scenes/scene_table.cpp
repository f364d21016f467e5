#include "content/scenes/scene_table.h"

#include <functional>
#include <utility>

#include "content/scenes/showcase_scene.h"
#include "content/scenes/splash_scene.h"
#include "engine/scene/world.h"

namespace content::scenes {

void RegisterScenes(engine::scene::World& world) {
    // One row per scene: its name and the function that assembles it.
    const std::pair<std::string_view, void (*)(engine::scene::World&)> table[] = {
        {kFirstScene, &BuildSplashScene},
        {kShowcaseScene, &BuildShowcaseScene},
    };
    for (const auto& [name, build] : table) world.RegisterScene(std::string(name), build);
}

}  // namespace content::scenes
