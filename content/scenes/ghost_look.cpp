/*
 * Copies the skin's material and overrides only colour and blend mode; the 0.45 alpha needs alpha
 * blending to show through.
 */
#include "content/scenes/ghost_look.h"

#include <memory>

#include "game/art/model_catalog.h"

namespace content::scenes {

engine::render::MaterialPtr GhostLook(int skin) {
    auto look = std::make_shared<engine::render::Material>(*game::art::SkinMaterial(skin));
    look->color = glm::vec4(0.75f, 0.9f, 1.0f, 0.45f);
    look->blend = engine::render::BlendMode::Alpha;
    return look;
}

}  // namespace content::scenes
