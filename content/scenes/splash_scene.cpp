#include "content/scenes/splash_scene.h"

#include <glm/glm.hpp>

#include "engine/pool/pool.h"
#include "engine/render/box_visual.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "game/frame/pool_utils.h"
#include "game/sound/add_sound_manager.h"

namespace content::scenes {

namespace {
void AddBlock(engine::scene::World& world, const char* name, glm::vec3 position, glm::vec3 size, glm::vec4 color) {
    engine::scene::Object* block = world.CreateObject(name);
    block->transform().SetPosition(position);
    auto* visual = block->AddBehaviour<engine::render::BoxVisual>();
    visual->size = size;
    visual->color = color;
}
}  // namespace

void BuildSplashScene(engine::scene::World& world) {
    engine::scene::Object* cameraObject = world.CreateObject("Main Camera");
    cameraObject->transform().SetPosition({5.0f, 5.0f, -9.0f});
    cameraObject->transform().LookAt({0.0f, 0.5f, 0.0f});
    cameraObject->AddBehaviour<engine::render::Camera>();

    // A few floating blocks so the window shows life before the real scenes exist.
    AddBlock(world, "Ground", {0, -0.5f, 0}, {6, 1, 6}, {0.36f, 0.75f, 0.31f, 1});
    AddBlock(world, "Step", {2, 0.5f, 1}, {1, 1, 1}, {0.62f, 0.45f, 0.28f, 1});
    AddBlock(world, "Floating", {-1.5f, 1.8f, 2.5f}, {1.5f, 0.5f, 1.5f}, {0.95f, 0.78f, 0.25f, 1});

    world.CreateObject(std::string(game::frame::PoolUtils::kPools))
        ->AddBehaviour<engine::pool::Pool>(std::string(game::frame::PoolUtils::kPools));
    world.CreateObject(std::string(game::frame::PoolUtils::kSoundPool))
        ->AddBehaviour<engine::pool::Pool>(std::string(game::frame::PoolUtils::kSoundPool));
    game::sound::AddSoundManager(world);
}

}  // namespace content::scenes
