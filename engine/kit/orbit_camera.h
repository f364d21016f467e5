#pragma once
#include "engine/kit/character.h"
#include "engine/physics/layers.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/handle.h"

namespace engine::kit {

// The third-person camera: orbits the character at its look yaw and pitch, `followDistance`
// behind a pivot above the feet. A sphere swept from the pivot pulls it in front of any
// block in the way, so it never ends up inside one; it eases back out when the way clears.
class OrbitCamera : public scene::Behaviour {
  public:
    scene::Handle<Character> target;
    float followDistance = 4.0f;
    float pivotHeight = 1.5f;
    float collisionRadius = 0.2f;
    // NOTE: no floor above 0: a block closer behind the pivot than a floor would leave the
    // camera inside it. Pulled in that close, the camera is inside the character instead,
    // which `hideWhenClose` then stops drawing.
    float minDistance = 0.0f;
    // The character's own picture, not drawn while the camera is nearer the pivot than
    // `hideDistance` (in a fall past a wall, under a low ceiling): never the inside of a head.
    scene::Handle<scene::Behaviour> hideWhenClose;
    float hideDistance = 0.8f;
    float recoverySpeed = 6.0f;  // units/s when easing back out
    // Degrees the view tilts up from the line to the pivot: the character sits lower in the
    // picture and more of the way ahead shows.
    float lookUp = 0.0f;
    physics::LayerMask obstacleMask = physics::kAllLayers;

    void SetFollowDistance(float distance) { followDistance = distance; }
    float currentDistance() const { return current_; }
    glm::vec3 pivot() const;

    void LateUpdate() override;
    // Puts the camera where it belongs at once (after a teleport or a view change).
    void Snap();

  private:
    void Place(bool snap);
    float current_ = -1.0f;
};

// The first-person camera, a child of the facing node at eye height, pitched with the look.
class FirstPersonCamera : public scene::Behaviour {
  public:
    scene::Handle<Character> target;
    void LateUpdate() override;
};

}  // namespace engine::kit
