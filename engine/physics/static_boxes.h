#pragma once
#include <cstddef>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/behaviour.h"

class btBoxShape;
class btCollisionObject;

namespace engine::physics {

// An axis-aligned box in its owner's frame.
struct StaticBox {
    glm::vec3 min{0.0f};
    glm::vec3 max{1.0f};
};

// Many solid boxes that never move (the blocks of a level), held by one behaviour as plain
// fixed bodies of the physics world: no scene object or collider per box, and nothing of
// theirs is walked by a physics step, so their number costs nothing per frame. Queries,
// sweeps and contacts see them like any static collider; what they report as the object hit
// is this behaviour's object, on its layer. The boxes take the object's pose when they enter
// the world (while the behaviour is enabled and its object active) and keep it: the object
// is meant to stay put.
class StaticBoxes : public scene::Behaviour {
  public:
    StaticBoxes();
    ~StaticBoxes() override;

    // Replaces the boxes; those in the world are rebuilt at once.
    void SetBoxes(std::vector<StaticBox> boxes);
    const std::vector<StaticBox>& boxes() const { return boxes_; }
    bool inWorld() const { return inWorld_; }
    std::size_t bodyCount() const { return inWorld_ ? boxes_.size() : 0; }
    // Takes the object's current layer and pose, and the world's layer matrix.
    void Rebuild();

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    friend class PhysicsWorld;
    void AddToWorld();
    void RemoveFromWorld();

    std::vector<StaticBox> boxes_;
    std::vector<std::unique_ptr<btBoxShape>> shapes_;  // one per distinct size, shared
    std::unique_ptr<btCollisionObject[]> bodies_;      // one per box, while in the world
    bool inWorld_ = false;
    std::size_t worldIndex_ = 0;
};

}  // namespace engine::physics
