#include "game/player/sphere_cast.h"

#include "engine/physics/physics_world.h"
#include "engine/scene/transform.h"

namespace game::player {

void SphereCast::Update() {
    // Trigger volumes count: they are colliders of their layer like any other.
    found_ = engine::physics::PhysicsWorld::Exists() &&
             engine::physics::PhysicsWorld::Get().CheckSphere(transform().position(), Radius, Mask,
                                                              engine::physics::QueryTriggers::Collide);
    CastCallback.Raise(found_);
}

}  // namespace game::player
