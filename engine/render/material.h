#pragma once
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/render/texture.h"

namespace engine::render {

enum class BlendMode { Opaque, Alpha, Additive };

// How a surface looks: a picture (or none: plain white), a tint, and how it blends.
// `uvOffset`/`uvScale` place a model's texture coordinates inside a shared atlas, so many
// materials can share one texture and be drawn in one batch.
struct Material {
    std::string name;
    TexturePtr texture;  // null: untextured
    glm::vec4 color{1.0f};
    BlendMode blend = BlendMode::Opaque;
    float glow = 0.0f;  // 0 lit by the sun, 1 shows its own colour (lava, lamps)
    glm::vec2 uvOffset{0.0f};
    glm::vec2 uvScale{1.0f};

    bool transparent() const { return blend != BlendMode::Opaque || color.a < 0.999f; }
};

using MaterialPtr = std::shared_ptr<Material>;

}  // namespace engine::render
