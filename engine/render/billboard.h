#pragma once
#include <string>

#include <glm/glm.hpp>

#include "engine/render/material.h"
#include "engine/scene/behaviour.h"

namespace engine::render {

// A flat picture in the world that always faces the same way as the camera (icons over
// items, glows). Centred on its object; `size` in world units, scaled by the object.
class Billboard : public scene::Behaviour {
  public:
    TexturePtr texture;        // null: a plain square of `color`
    glm::vec4 uv{0, 1, 1, 0};  // (u0, v0, u1, v1) in the texture
    glm::vec2 size{1.0f};
    glm::vec4 color{1.0f};
    BlendMode blend = BlendMode::Alpha;
};

// A line of text floating in the world, facing the same way as the camera and centred on
// its object ("CHECKPOINT", "+10"). `height` is the line height in world units before the
// object's scale; a dark outline keeps it readable over any sky.
class WorldText : public scene::Behaviour {
  public:
    std::string text;
    glm::vec4 color{1.0f};
    glm::vec4 outlineColor{0.08f, 0.06f, 0.12f, 0.9f};
    float height = 1.0f;
};

}  // namespace engine::render
