#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/physics/layers.h"
#include "engine/scene/registry.h"

class btCollisionObject;
class btCollisionWorld;
class btDiscreteDynamicsWorld;

namespace engine::scene {
class Object;
}

namespace engine::physics {

class Collider;
class StaticBoxes;

struct RaycastHit {
    Collider* collider = nullptr;     // null for fixed boxes and characters
    scene::Object* object = nullptr;  // whose body was hit
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};
    float distance = 0.0f;
};

// The Bullet world of the running engine. One fixed step: kinematic and static bodies take
// their poses from their transforms, the simulation advances, dynamic bodies write their
// poses back, then collision and trigger enter/stay/exit events reach the behaviours of both
// objects. Queries go through the broadphase, so their cost does not grow with the course.
class PhysicsWorld {
  public:
    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    static PhysicsWorld& Get();
    static bool Exists();

    void SetGravity(const glm::vec3& g);
    glm::vec3 gravity() const;

    // Layer matrix: by default every layer collides with every other.
    void IgnoreLayerCollision(int a, int b, bool ignore = true);
    LayerMask CollisionMask(int layer) const;

    // One fixed step of `dt` seconds of game time, events included.
    void Step(float dt);
    // Brings static and kinematic bodies to their transforms now (the character calls this
    // before it sweeps, so platforms moved during the frame are where they are drawn).
    void SyncTransforms();

    // Any collider, fixed box or character capsule of `mask` overlapping the sphere.
    bool CheckSphere(const glm::vec3& center, float radius, LayerMask mask,
                     QueryTriggers triggers = QueryTriggers::Ignore) const;
    // The objects of every such collider or fixed box, each once; returns how many were added.
    std::size_t OverlapSphere(const glm::vec3& center, float radius, LayerMask mask,
                              std::vector<scene::Object*>& out,
                              QueryTriggers triggers = QueryTriggers::Ignore) const;
    bool Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, LayerMask mask,
                 RaycastHit* hit = nullptr, QueryTriggers triggers = QueryTriggers::Ignore) const;
    // A sphere swept along `direction`; the hit's distance is how far its centre travelled.
    // `ignore` (a camera's own player, say) is never hit.
    bool SphereCast(const glm::vec3& origin, float radius, const glm::vec3& direction, float maxDistance,
                    LayerMask mask, RaycastHit* hit = nullptr, const scene::Object* ignore = nullptr) const;

    // How far game time has moved past the last step, in steps (0..1), for drawing between steps.
    float InterpolationAlpha() const;
    std::uint64_t stepCount() const { return stepCount_; }
    std::size_t bodyCount() const { return watched_.size() + statics_.size() + fixedBodies_; }

    // For the character kit, which moves its own capsule and reports what it touches.
    btCollisionWorld& collisionWorld();
    void AddCharacterObject(btCollisionObject* object, int layer);
    void RemoveCharacterObject(btCollisionObject* object);
    // Contacts found outside the simulation (the character's sweeps) this step; they become
    // collision enter/exit events like the simulation's own.
    void ReportContact(scene::Object& a, scene::Object& b, const glm::vec3& point,
                       const glm::vec3& normalOnB);

    static Collider* ColliderOf(const btCollisionObject* object);

  private:
    friend class Collider;
    friend class StaticBoxes;
    struct Impl;
    struct PairKey {
        scene::Id a, b;  // objects, ordered by (index, generation)
        friend bool operator==(const PairKey&, const PairKey&) = default;
    };
    struct Contact {
        PairKey key;
        glm::vec3 point{0.0f};
        glm::vec3 normalOnB{0.0f};
        glm::vec3 relativeVelocity{0.0f};
    };
    static PairKey MakeKey(scene::Id a, scene::Id b, bool* swapped);
    static bool Less(const PairKey& x, const PairKey& y);
    static constexpr std::size_t kStaticSlices = 8;

    void Register(Collider& c);
    void Unregister(Collider& c);
    void Register(StaticBoxes& s);
    void Unregister(StaticBoxes& s);
    void CollectContacts();
    void CollectTriggers();
    void DeliverCollisions();
    void DeliverTriggers();

    std::unique_ptr<Impl> impl_;
    void Promote(Collider& c);
    void ScanStatics();

    // Bodies whose pose is checked on every sync: kinematic, dynamic and trigger bodies, and
    // static ones seen moving. Other static colliders are checked a slice per step, so
    // hundreds cost next to nothing; one found moving is promoted.
    // NOTE: blocks that move should carry a kinematic Rigidbody; a plain static one is
    // followed only from the step its motion is noticed (within kStaticSlices steps).
    std::vector<Collider*> watched_;
    std::vector<Collider*> statics_;
    std::size_t staticCursor_ = 0;
    std::vector<Collider*> triggers_;
    // Sets of fixed boxes (course blocks), which no step looks at.
    std::vector<StaticBoxes*> fixedSets_;
    std::size_t fixedBodies_ = 0;
    LayerMask layerMatrix_[kLayerCount];
    std::vector<Contact> contacts_, previousContacts_;
    std::vector<PairKey> triggerPairs_, previousTriggerPairs_;
    std::uint64_t stepCount_ = 0;
    std::int64_t simTicks_ = 0;
    std::size_t addedSinceOptimize_ = 0;
};

}  // namespace engine::physics
