#include "content/scenes/scene_kit.h"

#include "engine/pool/pool.h"
#include "engine/render/box_visual.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "game/frame/pool_utils.h"

namespace content::scenes {

engine::scene::Object* AddCamera(engine::scene::World& world, glm::vec3 position, glm::vec3 lookAt,
                                 glm::vec4 clearColor) {
    engine::scene::Object* cameraObject = world.CreateObject("Main Camera");
    cameraObject->transform().SetPosition(position);
    cameraObject->transform().LookAt(lookAt);
    cameraObject->AddBehaviour<engine::render::Camera>()->clearColor = clearColor;
    return cameraObject;
}

engine::scene::Object* AddBlock(engine::scene::World& world, const std::string& name, glm::vec3 position,
                                glm::vec3 size, glm::vec4 color, engine::scene::Object* parent) {
    engine::scene::Object* block = world.CreateObject(name, parent);
    block->transform().SetPosition(position);
    auto* visual = block->AddBehaviour<engine::render::BoxVisual>();
    visual->size = size;
    visual->color = color;
    return block;
}

engine::scene::Object* AddButton(engine::scene::World& world, const std::string& name, glm::vec3 position,
                                 glm::vec3 size, glm::vec4 color, std::function<void()> onClick) {
    engine::scene::Object* button = AddBlock(world, name, position, size, color);
    button->AddBehaviour<engine::ui::Button>()->onClick = std::move(onClick);
    return button;
}

void AddPools(engine::scene::World& world) {
    for (std::string_view name : {game::frame::PoolUtils::kPools, game::frame::PoolUtils::kSoundPool})
        world.CreateObject(std::string(name))->AddBehaviour<engine::pool::Pool>(std::string(name));
}

}  // namespace content::scenes
