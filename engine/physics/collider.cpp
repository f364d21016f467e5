/*
 * Turns a collider's settings and its object's transform into a Bullet shape and collision object,
 * and keeps the pose in step in both directions. AddToWorld picks the body type, builds the shape,
 * poses the body and registers it; RemoveFromWorld undoes that. The physics world calls
 * SyncFromTransform before a step and SyncToTransform after it. syncedVersion_ records the
 * transform version last exchanged, so a body's own write-back is not mistaken for a move by game
 * code.
 */
#include "engine/physics/collider.h"

#include <algorithm>

#include "engine/physics/bullet_convert.h"
#include "engine/physics/bullet_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"

namespace engine::physics {

Collider::Collider() = default;

Collider::~Collider() {
    RemoveFromWorld();
}

// A disabled Rigidbody counts as none, so AddToWorld makes such a collider Static.
Rigidbody* Collider::attachedRigidbody() const {
    Rigidbody* rb = object().GetBehaviour<Rigidbody>();
    return rb && rb->enabled() ? rb : nullptr;
}

void Collider::OnEnable() {
    AddToWorld();
}

void Collider::OnDisable() {
    RemoveFromWorld();
}

void Collider::OnDestroy() {
    RemoveFromWorld();
}

void Collider::Rebuild() {
    if (!inWorld_) return;
    // Removal comes first because Unregister relies on the type_ and list index set at
    // registration, and AddToWorld overwrites them.
    RemoveFromWorld();
    AddToWorld();
}

void Collider::AddToWorld() {
    if (inWorld_ || !PhysicsWorld::Exists()) return;
    PhysicsWorld& world = PhysicsWorld::Get();
    btDiscreteDynamicsWorld& bt = world.impl_->world;
    Rigidbody* rb = attachedRigidbody();
    type_ = isTrigger         ? BodyType::Trigger
            : !rb             ? BodyType::Static
            : rb->isKinematic ? BodyType::Kinematic
                              : BodyType::Dynamic;
    shape_ = MakeShape(transform().lossyScale());
    const int layer = object().layer();
    const int group = static_cast<int>(LayerBit(layer));
    const int mask = static_cast<int>(world.CollisionMask(layer));

    switch (type_) {
        case BodyType::Trigger: {
            auto ghost = std::make_unique<btPairCachingGhostObject>();
            ghost->setCollisionShape(shape_.get());
            ghost->setCollisionFlags(ghost->getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
            object_ = std::move(ghost);
            break;
        }
        case BodyType::Static: {
            object_ = std::make_unique<btCollisionObject>();
            object_->setCollisionShape(shape_.get());
            break;
        }
        case BodyType::Kinematic:
        case BodyType::Dynamic: {
            const bool dynamic = type_ == BodyType::Dynamic;
            // Bullet treats zero mass as immovable, so a dynamic body gets at least 0.001.
            const btScalar mass = dynamic ? std::max(rb->mass, 0.001f) : 0.0f;
            btVector3 inertia(0, 0, 0);
            // Inertia left at zero becomes zero inverse inertia, which is how freezeRotation stops
            // torques from turning the body.
            if (dynamic && !rb->freezeRotation) shape_->calculateLocalInertia(mass, inertia);
            btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape_.get(), inertia);
            auto body = std::make_unique<btRigidBody>(info);
            if (!dynamic) {
                body->setCollisionFlags(body->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
                body->setActivationState(DISABLE_DEACTIVATION);
            }
            body->setDamping(std::clamp(rb->drag, 0.0f, 1.0f), std::clamp(rb->angularDrag, 0.0f, 1.0f));
            object_ = std::move(body);
            break;
        }
    }
    object_->setUserPointer(this);
    object_->setUserIndex(kUserCollider);
    // Fixed bodies never need their bounds refreshed by the step (we do it when they move),
    // and a sleeping one is skipped by it; dynamic bodies still meet them.
    if (type_ == BodyType::Static || type_ == BodyType::Trigger)
        object_->forceActivationState(ISLAND_SLEEPING);
    syncedVersion_ = ~0u;
    // Must precede the add, because Bullet computes the broadphase bounds from the pose at that
    // moment. inWorld_ is still false, so the bounds update inside is skipped.
    SyncFromTransform();

    if (auto* body = btRigidBody::upcast(object_.get())) {
        bt.addRigidBody(body, group, mask);
        // addRigidBody gives a dynamic body the world's gravity, so the per-body choice has to
        // come after it.
        if (type_ == BodyType::Dynamic)
            body->setGravity(rb->useGravity ? bt.getGravity() : btVector3(0, 0, 0));
    } else {
        bt.addCollisionObject(object_.get(), group, mask);
    }
    inWorld_ = true;
    world.Register(*this);
}

void Collider::RemoveFromWorld() {
    if (!inWorld_) return;
    inWorld_ = false;
    if (PhysicsWorld::Exists()) {
        PhysicsWorld& world = PhysicsWorld::Get();
        world.Unregister(*this);
        if (auto* body = btRigidBody::upcast(object_.get()))
            world.impl_->world.removeRigidBody(body);
        else
            world.impl_->world.removeCollisionObject(object_.get());
    }
    // The collision object holds a raw pointer to the shape, so it goes first.
    object_.reset();
    shape_.reset();
}

void Collider::SyncFromTransform() {
    const scene::Transform& t = transform();
    const glm::quat r = t.rotation();
    const glm::vec3 p = t.TransformPoint(center);
    const btTransform pose(ToBt(r), ToBt(p));
    if (auto* body = btRigidBody::upcast(object_.get()); body && type_ == BodyType::Dynamic) {
        body->setWorldTransform(pose);
        body->setInterpolationWorldTransform(pose);
        body->activate(true);
    } else {
        object_->setWorldTransform(pose);
        if (auto* kin = btRigidBody::upcast(object_.get())) kin->setInterpolationWorldTransform(pose);
    }
    if (inWorld_ && PhysicsWorld::Exists()) PhysicsWorld::Get().impl_->world.updateSingleAabb(object_.get());
    syncedVersion_ = t.version();
}

void Collider::SyncToTransform() {
    auto* body = btRigidBody::upcast(object_.get());
    // A sleeping body has not moved, so its transform is left alone.
    if (!body || !body->isActive()) return;
    scene::Transform& t = transform();
    const btTransform& pose = body->getWorldTransform();
    const glm::quat r = ToGlm(pose.getRotation());
    t.SetRotation(r);
    // Undoes TransformPoint(center): with center (0, 1, 0), scale 2, no rotation and the body at
    // height 5, the object sits at 5 - 2 = 3.
    t.SetPosition(ToGlm(pose.getOrigin()) - r * (center * t.lossyScale()));
    syncedVersion_ = t.version();
}

std::unique_ptr<btCollisionShape> BoxCollider::MakeShape(const glm::vec3& scale) const {
    // Bullet wants half extents, and abs keeps a mirrored scale from making them negative: size
    // (1, 2, 4) at scale (2, -1, 1) gives (1, 1, 2).
    return std::make_unique<btBoxShape>(ToBt(glm::abs(size * scale) * 0.5f));
}

std::unique_ptr<btCollisionShape> SphereCollider::MakeShape(const glm::vec3& scale) const {
    const glm::vec3 s = glm::abs(scale);
    // A sphere cannot stretch, so the largest axis wins: radius 0.5 at scale (1, 3, 2) becomes
    // 1.5.
    return std::make_unique<btSphereShape>(radius * std::max({s.x, s.y, s.z}));
}

std::unique_ptr<btCollisionShape> CapsuleCollider::MakeShape(const glm::vec3& scale) const {
    const glm::vec3 s = glm::abs(scale);
    const float r = radius * std::max(s.x, s.z);
    // Bullet's capsule height leaves out the caps: radius 0.5 and height 2 at scale 1 give 2 - 1 =
    // 1. If the caps alone exceed the height, the result is clamped to 0 and the shape becomes a
    // sphere.
    const float h = std::max(height * s.y - 2.0f * r, 0.0f);
    return std::make_unique<btCapsuleShape>(r, h);
}

}  // namespace engine::physics
