#pragma once
// The Bullet objects behind PhysicsWorld, shared with the colliders and the character kit.
#include <memory>

#include <BulletCollision/CollisionDispatch/btGhostObject.h>
#include <btBulletDynamicsCommon.h>

#include "engine/physics/physics_world.h"

namespace engine::physics {

// What a Bullet object's user index says its user pointer is.
enum UserKind : int { kUserNone = 0, kUserCollider = 1, kUserCharacter = 2, kUserStaticBoxes = 3 };

// Keeps pairs that can never produce anything out of the pair cache: adjacent course blocks
// would otherwise hold thousands of static pairs that every step walks through.
struct PairFilter : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        if (!(p0->m_collisionFilterGroup & p1->m_collisionFilterMask) ||
            !(p1->m_collisionFilterGroup & p0->m_collisionFilterMask))
            return false;
        const auto* a = static_cast<const btCollisionObject*>(p0->m_clientObject);
        const auto* b = static_cast<const btCollisionObject*>(p1->m_clientObject);
        if (!a->isStaticOrKinematicObject() || !b->isStaticOrKinematicObject()) return true;
        // Both fixed or kinematic: only a trigger meeting something that moves matters.
        const bool ghostA = a->getInternalType() == btCollisionObject::CO_GHOST_OBJECT;
        const bool ghostB = b->getInternalType() == btCollisionObject::CO_GHOST_OBJECT;
        if (ghostA == ghostB) return false;
        const btCollisionObject* other = ghostA ? b : a;
        return other->isKinematicObject();
    }
};

struct PhysicsWorld::Impl {
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btGhostPairCallback ghostPairs;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
    PairFilter filter;
};

// The scene object behind a Bullet object (a collider's, a character's or fixed boxes'), or null.
scene::Object* ObjectOf(const btCollisionObject* object);
// Solid bodies only: triggers never stop a sweep or a ray.
inline bool IsSolid(const btCollisionObject* object) {
    return !(object->getCollisionFlags() & btCollisionObject::CF_NO_CONTACT_RESPONSE);
}

// The closest solid hit a sweep runs into. Surfaces it is leaving (touching or slightly inside,
// normal along the motion) do not stop it, so a body resting on or pressed into a block can
// always move away from it, and a sweep that starts inside a body (a camera pivot inside the
// player) leaves it unhindered.
struct SolidSweepCallback : btCollisionWorld::ClosestConvexResultCallback {
    SolidSweepCallback(const btVector3& from, const btVector3& to)
        : ClosestConvexResultCallback(from, to), direction((to - from).normalized()) {}
    btVector3 direction;
    const btCollisionObject* ignoreBody = nullptr;  // the sweeping body itself
    const scene::Object* ignore = nullptr;          // every body of this object

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        if (!ClosestConvexResultCallback::needsCollision(proxy)) return false;
        const auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        return o != ignoreBody && IsSolid(o) && (!ignore || ObjectOf(o) != ignore);
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        const btVector3 n = normalInWorldSpace
                                ? r.m_hitNormalLocal
                                : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        if (n.dot(direction) > btScalar(-1e-3)) return btScalar(1);
        return ClosestConvexResultCallback::addSingleResult(r, normalInWorldSpace);
    }
};

}  // namespace engine::physics
