#pragma once
#include <string>

#include <glm/glm.hpp>

#include "engine/scene/behaviour.h"

namespace engine::ui {

enum class FillMethod { Horizontal, Vertical, Radial360 };

// A picture on the interface: a sprite (by name) tinted by a colour, optionally filled only
// in part (progress bars, cool-down circles).
class Image : public scene::Behaviour {
public:
    std::string sprite;  // empty: a plain colour rectangle
    glm::vec4 color{1.0f};
    FillMethod fillMethod = FillMethod::Horizontal;
    float fillAmount = 1.0f;  // 0..1
};

}  // namespace engine::ui
