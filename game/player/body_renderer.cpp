/*
 * Colours the listed boxes by kind, skipping handles that resolve to nothing, and keeps a copy of
 * the material; material() is null until the first SetMaterial.
 */
#include "game/player/body_renderer.h"

namespace game::player {

void BodyRenderer::SetMaterial(const SkinMaterial& material) {
    auto paint = [](auto& parts, const glm::vec4& color) {
        for (auto& part : parts)
            if (engine::render::BoxVisual* box = part.Get()) box->color = color;
    };
    paint(Head, material.head);
    paint(Body, material.body);
    paint(Arms, material.arms);
    paint(Legs, material.legs);
    material_ = material;
    hasMaterial_ = true;
}

}  // namespace game::player
