#pragma once
#include <glm/glm.hpp>

#include "engine/scene/behaviour.h"

namespace engine::render {

// A solid, lit box of `size` centred on its object, drawn in one colour.
class BoxVisual : public scene::Behaviour {
  public:
    glm::vec3 size{1.0f};
    glm::vec4 color{1.0f};
};

}  // namespace engine::render
