#include "content/scenes/loading_scene.h"

#include <glm/glm.hpp>

#include "content/scenes/scene_kit.h"
#include "engine/scene/world.h"
#include "game/sound/add_sound_manager.h"
#include "game/frame/loading_manager.h"

namespace content::scenes {

void BuildLoadingScene(engine::scene::World& world) {
    AddCamera(world, {0.0f, 0.0f, -10.0f}, {0.0f, 0.0f, 0.0f}, {0.05f, 0.05f, 0.08f, 1.0f});
    // Three blocks in a row, the loading scene's mark.
    AddBlock(world, "Dot1", {-1.5f, 0.0f, 0.0f}, {0.8f, 0.8f, 0.8f}, {0.95f, 0.95f, 0.95f, 1.0f});
    AddBlock(world, "Dot2", {0.0f, 0.0f, 0.0f}, {0.8f, 0.8f, 0.8f}, {0.75f, 0.75f, 0.75f, 1.0f});
    AddBlock(world, "Dot3", {1.5f, 0.0f, 0.0f}, {0.8f, 0.8f, 0.8f}, {0.55f, 0.55f, 0.55f, 1.0f});
    world.CreateObject("LoadingManager")->AddBehaviour<game::frame::LoadingManager>();
    AddPools(world);
    game::sound::AddSoundManager(world);
}

}  // namespace content::scenes
