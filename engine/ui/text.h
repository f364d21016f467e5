#pragma once
#include <string>

#include <glm/glm.hpp>

#include "engine/scene/behaviour.h"

namespace engine::ui {

// A line or block of text on the interface. `text` may carry <color=name> markup.
class Text : public scene::Behaviour {
public:
    std::string text;
    glm::vec4 color{1.0f};
    float fontSize = 32.0f;  // reference pixels
};

}  // namespace engine::ui
