#pragma once
#include <glm/glm.hpp>

namespace engine::scene {

class Object;

// What a behaviour learns about a contact of its object's body with another.
struct Collision {
    Object* other = nullptr;
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};  // points from the other body towards this one
    glm::vec3 relativeVelocity{0.0f};
};

}  // namespace engine::scene
