#pragma once
#include <glm/glm.hpp>

#include "engine/scene/behaviour.h"

namespace engine::physics {

class Collider;

// Makes the collider on the same object a moving body. Kinematic bodies follow their object's
// transform (moving platforms, the character); dynamic ones are moved by the simulation and
// drive the transform (coins that scatter). Without a Rigidbody a collider is static, but it
// still follows its transform if something moves it.
class Rigidbody : public scene::Behaviour {
  public:
    bool isKinematic = false;
    float mass = 1.0f;
    bool useGravity = true;
    float drag = 0.0f;  // linear damping, 0..1 per second
    float angularDrag = 0.05f;
    bool freezeRotation = false;

    glm::vec3 velocity() const;
    void SetVelocity(const glm::vec3& v);
    glm::vec3 angularVelocity() const;
    void SetAngularVelocity(const glm::vec3& w);
    void AddImpulse(const glm::vec3& impulse);
    void AddForce(const glm::vec3& force);
    // Applies changed settings (mass, kinematic, gravity...) to the body.
    void Refresh();

    void OnEnable() override;
    void OnDisable() override;

  private:
    Collider* collider() const;
};

}  // namespace engine::physics
