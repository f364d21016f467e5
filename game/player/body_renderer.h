#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/box_visual.h"
#include "engine/scene/handle.h"
#include "game/frame/mono_base.h"

namespace game::player {

// What a skin puts on a body: the colours of its parts.
struct SkinMaterial {
    glm::vec4 head{1.0f};
    glm::vec4 body{1.0f};
    glm::vec4 arms{1.0f};
    glm::vec4 legs{1.0f};
};

// A body made of boxes that wears a skin material; the parts are listed by kind.
class BodyRenderer : public frame::MonoBase {
public:
    std::vector<engine::scene::Handle<engine::render::BoxVisual>> Head, Body, Arms, Legs;

    void SetMaterial(const SkinMaterial& material);
    const SkinMaterial* material() const { return hasMaterial_ ? &material_ : nullptr; }

private:
    SkinMaterial material_;
    bool hasMaterial_ = false;
};

}  // namespace game::player
