#pragma once
#include <cstddef>
#include <memory>

#include <glm/glm.hpp>

#include "engine/scene/behaviour.h"

class btCollisionObject;
class btCollisionShape;

namespace engine::physics {

class PhysicsWorld;
class Rigidbody;

enum class BodyType { Static, Kinematic, Dynamic, Trigger };

// The collision shape of an object, at `center` in the object's local frame. A trigger only
// reports what enters, stays in and leaves it; anything else is solid. The body appears in
// the physics world while the collider is enabled and its object active.
class Collider : public scene::Behaviour {
  public:
    Collider();
    ~Collider() override;

    bool isTrigger = false;
    glm::vec3 center{0.0f};

    BodyType bodyType() const { return type_; }
    Rigidbody* attachedRigidbody() const;
    // Null while the collider is not in the world.
    btCollisionObject* bulletObject() const { return object_.get(); }
    bool inWorld() const { return inWorld_; }
    // Rebuilds the body after the shape, trigger flag or rigidbody settings changed.
    void Rebuild();

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  protected:
    // The shape at the object's current scale.
    virtual std::unique_ptr<btCollisionShape> MakeShape(const glm::vec3& scale) const = 0;

  private:
    friend class PhysicsWorld;
    friend class Rigidbody;
    void AddToWorld();
    void RemoveFromWorld();
    // Kinematic and static bodies: pose from the transform when it moved.
    void SyncFromTransform();
    // Dynamic bodies: transform from the simulated pose.
    void SyncToTransform();

    std::unique_ptr<btCollisionShape> shape_;
    std::unique_ptr<btCollisionObject> object_;
    BodyType type_ = BodyType::Static;
    unsigned syncedVersion_ = ~0u;
    bool inWorld_ = false;
    bool watched_ = false;  // in the world's every-sync list
    std::size_t worldIndex_ = 0;
};

// An axis-aligned box of `size` in the object's frame.
class BoxCollider : public Collider {
  public:
    glm::vec3 size{1.0f};

  protected:
    std::unique_ptr<btCollisionShape> MakeShape(const glm::vec3& scale) const override;
};

class SphereCollider : public Collider {
  public:
    float radius = 0.5f;

  protected:
    std::unique_ptr<btCollisionShape> MakeShape(const glm::vec3& scale) const override;
};

// Upright capsule: `height` is the total height, caps included.
class CapsuleCollider : public Collider {
  public:
    float radius = 0.5f;
    float height = 2.0f;

  protected:
    std::unique_ptr<btCollisionShape> MakeShape(const glm::vec3& scale) const override;
};

}  // namespace engine::physics
