/*
 * Places a camera about a character once per LateUpdate, in third or first person. The orbit
 * camera finds a pivot on the character, sweeps a sphere backwards from it to learn how far out
 * the camera may sit, then sets position and rotation from that. The distance reached is kept
 * between frames in current_, which is what lets it ease outwards. The first-person camera keeps
 * no state and writes only local values.
 */
#include "engine/kit/orbit_camera.h"

#include <algorithm>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/clock.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"

namespace engine::kit {

namespace {
glm::quat LookRotation(float yaw, float pitch) {
    // Pitch is applied first, then yaw, so the horizon stays level. Forward is +Z and a positive
    // pitch looks up, hence the minus sign.
    return glm::angleAxis(glm::radians(yaw), glm::vec3(0, 1, 0)) *
           glm::angleAxis(glm::radians(-pitch), glm::vec3(1, 0, 0));
}
}  // namespace

glm::vec3 OrbitCamera::pivot() const {
    const Character* c = target.Get();
    if (!c) return transform().position();
    // The pivot stays 0.2 below the top of a short character: at height 1.2 it sits at 1.0, not
    // 1.5.
    const float h = std::min(pivotHeight, c->currentHeight() - 0.2f);
    return c->drawnPosition() + glm::vec3(0.0f, h, 0.0f);
}

void OrbitCamera::LateUpdate() {
    Place(false);
}

void OrbitCamera::Snap() {
    Place(true);
}

void OrbitCamera::Place(bool snap) {
    Character* c = target.Get();
    if (!c) return;
    const glm::quat rot = LookRotation(c->yaw(), c->pitch());
    const glm::vec3 p = pivot();
    const glm::vec3 back = rot * glm::vec3(0, 0, -1);
    float allowed = followDistance;
    if (physics::PhysicsWorld::Exists()) {
        physics::RaycastHit hit;
        if (physics::PhysicsWorld::Get().SphereCast(p, collisionRadius, back, followDistance, obstacleMask,
                                                    &hit, &c->object()))
            allowed = std::max(minDistance, hit.distance - 0.05f);
    }
    // Pull in at once (never show the inside of a block), ease back out.
    const float dt = core::Clock::Exists() ? core::Clock::Get().UnscaledDeltaTime() : 0.0f;
    // current_ starts at -1, so the first placement jumps straight to the allowed distance. After
    // that only outward moves are eased: at 6 units/s, a 1/60 s frame adds 0.1.
    if (snap || current_ < 0.0f || allowed < current_)
        current_ = allowed;
    else
        current_ = std::min(allowed, current_ + recoverySpeed * dt);
    transform().SetPosition(p + back * current_);
    if (scene::Behaviour* picture = hideWhenClose.Get()) {
        const bool show = current_ >= hideDistance;
        if (picture->enabled() != show) picture->SetEnabled(show);
    }
    // The tilt turns only the view. The position above used the untilted rotation, so the
    // character slides down the picture.
    transform().SetRotation(lookUp == 0.0f ? rot : LookRotation(c->yaw(), c->pitch() + lookUp));
}

void FirstPersonCamera::LateUpdate() {
    const Character* c = target.Get();
    if (!c) return;
    // The parent carries the yaw; the camera adds the pitch and the eye height.
    transform().SetLocalPosition(glm::vec3(0.0f, c->eyeHeight(), 0.0f));
    transform().SetLocalRotation(glm::angleAxis(glm::radians(-c->pitch()), glm::vec3(1, 0, 0)));
}

}  // namespace engine::kit
