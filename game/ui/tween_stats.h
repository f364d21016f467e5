#pragma once
#include <glm/glm.hpp>

namespace game::ui {

// The main panel's scale or local position when hidden (From) and when shown (To).
struct TweenStats {
    glm::vec3 From{0.0f};
    glm::vec3 To{1.0f};
};

}  // namespace game::ui
