#pragma once
#include <glm/glm.hpp>

#include "engine/scene/behaviour.h"

namespace engine::render {

// The view the renderer draws from: the first active camera in the loaded scenes.
class Camera : public scene::Behaviour {
public:
    float fieldOfView = 60.0f;  // vertical, degrees
    float nearPlane = 0.1f;
    float farPlane = 500.0f;
    glm::vec4 clearColor{0.55f, 0.78f, 0.98f, 1.0f};

    glm::mat4 View() const;
    glm::mat4 Projection(float aspect) const;
};

}  // namespace engine::render
