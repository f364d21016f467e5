#pragma once
#include <glm/glm.hpp>

#include "engine/scene/behaviour.h"

namespace engine::scene {
class World;
}

namespace engine::render {

// A half-line in the world: origin and unit direction.
struct Ray {
    glm::vec3 origin{0.0f};
    glm::vec3 direction{0.0f, 0.0f, 1.0f};
    glm::vec3 At(float distance) const { return origin + direction * distance; }
};

// The view the renderer draws from: the active camera of the highest `depth` in the loaded
// scenes (the first one among equals). It looks along its object's +Z with +Y up (+X to the
// right).
class Camera : public scene::Behaviour {
  public:
    // A cut-scene camera set above the player's takes the view while it is active.
    int depth = 0;
    float fieldOfView = 60.0f;  // vertical, degrees
    // With an aspect narrower than this (a 4:3 tablet against a 16:9 phone), the vertical field
    // of view widens so the horizontal one stays what it is at this aspect: the scene is framed
    // the same, smaller, instead of cut at its sides. 0: the vertical field of view always holds.
    float widestAspect = 0.0f;
    float nearPlane = 0.1f;
    float farPlane = 500.0f;
    glm::vec4 clearColor{0.55f, 0.78f, 0.98f, 1.0f};

    // The camera the world is drawn from, or null when none is active.
    static const Camera* Viewing(const scene::World& world);

    glm::mat4 View() const;
    glm::mat4 Projection(float aspect) const;
    // The vertical field of view at `aspect`, in degrees.
    float VerticalFieldOfView(float aspect) const;

    // The ray through a pixel of a viewport (pixels from the top-left), from the near plane.
    Ray ScreenPointToRay(glm::vec2 pixel, glm::vec2 viewport) const;
    // Where a world point lands on the viewport: pixels from the top-left, and z > 0 when
    // the point is in front of the camera.
    glm::vec3 WorldToScreenPoint(const glm::vec3& world, glm::vec2 viewport) const;
};

}  // namespace engine::render
