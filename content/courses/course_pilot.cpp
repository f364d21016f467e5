/*
 * Plays a course by writing a virtual stick and jump button from the character's position, one
 * Drive call per frame. The current route leg starts in Approach; a plain walk ends there, while a
 * jump goes on through Air and Settle before Next moves to the following leg. Timers and flags
 * belong to the leg and are reset together whenever the index changes. A sudden jump of the feet
 * makes Resync pick the leg again from the new position.
 */
#include "content/courses/course_pilot.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/input/input.h"
#include "engine/kit/character.h"
#include "engine/kit/movement_envelope.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/object.h"
#include "game/level/moving_platform.h"

namespace content::courses {

namespace {

constexpr float kArrive = 0.45f;        // a leg ends this close to its target (flat distance)
constexpr float kTakeoffReach = 0.22f;  // jump this close to the take-off point
constexpr float kWalkStick = 0.85f;     // under the sprint threshold: a walk
constexpr float kSprintStick = 1.0f;
constexpr float kTeleport = 2.5f;  // a jump of the feet this far in a frame is a rebirth

glm::vec3 Flat(glm::vec3 v) {
    v.y = 0.0f;
    return v;
}

float FlatDistance(const glm::vec3& a, const glm::vec3& b) {
    return glm::length(Flat(b - a));
}

glm::vec3 Direction(const glm::vec3& from, const glm::vec3& to) {
    const glm::vec3 d = Flat(to - from);
    const float len = glm::length(d);
    // Points closer than 0.0001 give a zero vector, which avoids dividing by zero when the
    // character stands on its target.
    return len > 1e-4f ? d / len : glm::vec3(0.0f);
}

}  // namespace

// The handles must be in the same order as the definition's moving blocks, because one index is
// used for both lists.
CoursePilot::CoursePilot(std::shared_ptr<const CourseDef> def,
                         std::vector<engine::scene::ObjectHandle> moving)
    : def_(std::move(def)), moving_(std::move(moving)) {}

void CoursePilot::Next() {
    ++index_;
    phase_ = Phase::Approach;
    // Drive recognises a leg's first frame by stepTime_ being no more than dt, so this zero is
    // also what lets it decide boarding again.
    stepTime_ = phaseTime_ = 0.0f;
    useTakeoff_ = true;
    boarding_ = false;
}

void CoursePilot::Resync(const glm::vec3& feet) {
    // The leg after the target nearest to where the character now stands.
    std::size_t best = 0;
    float bestDistance = std::numeric_limits<float>::max();
    const float toStart = glm::length(feet - def_->start);
    for (std::size_t i = 0; i < def_->route.size(); ++i) {
        const float d = glm::length(feet - def_->route[i].to);
        if (d < bestDistance) {
            bestDistance = d;
            best = i;
        }
    }
    // Standing nearest to route[3].to resumes at leg 4. After the last target the index equals the
    // route's size, leaving no leg to run. An empty route gives 0, since bestDistance is still the
    // largest float.
    index_ = toStart < bestDistance ? 0 : best + 1;
    phase_ = Phase::Approach;
    stepTime_ = phaseTime_ = 0.0f;
    useTakeoff_ = true;
    boarding_ = false;
}

// Centre of the block's top face, `ahead` seconds from now. Only a MovingPlatform is projected
// forward; other blocks report their present position. A bad index or a vanished object gives the
// origin.
glm::vec3 CoursePilot::MovingTop(int index, double ahead) const {
    if (index < 0 || static_cast<std::size_t>(index) >= moving_.size()) return glm::vec3(0.0f);
    const engine::scene::Object* o = moving_[static_cast<std::size_t>(index)].Get();
    if (!o) return glm::vec3(0.0f);
    const MovingBlock& def = def_->moving[static_cast<std::size_t>(index)];
    glm::vec3 centre = o->transform().position();
    if (const auto* slide = o->GetBehaviour<game::level::MovingPlatform>())
        centre = slide->PositionAt(slide->elapsed() + ahead);
    return centre + glm::vec3(0.0f, def.block.size.y * 0.5f, 0.0f);
}

bool CoursePilot::GroundAhead(const glm::vec3& feet, const glm::vec3& dir) const {
    if (!engine::physics::PhysicsWorld::Exists()) return true;
    // The ray starts 0.35 ahead and 0.3 above the feet and is 0.9 long, so it finds ground down to
    // 0.6 below them. A small step down therefore doesn't count as an edge.
    const glm::vec3 from = feet + dir * 0.35f + glm::vec3(0.0f, 0.3f, 0.0f);
    return engine::physics::PhysicsWorld::Get().Raycast(from, glm::vec3(0, -1, 0), 0.9f,
                                                        engine::physics::kAllLayers);
}

void CoursePilot::Drive(const engine::kit::Character& c, engine::input::Input& in, float dt) {
    const glm::vec3 feet = c.simulatedPosition();
    // Must run before the leg is read, since Resync may change index_. The first call has no
    // earlier position to compare and skips it.
    if (hasLast_ && glm::length(feet - last_) > kTeleport) Resync(feet);
    hasLast_ = true;
    last_ = feet;
    if (done()) {
        in.SetLeftStick(glm::vec2(0.0f));
        return;
    }
    const RouteStep& step = def_->route[index_];
    stepTime_ += dt;
    phaseTime_ += dt;
    // Time adds up over the whole leg, retries included, and neither Next nor Resync clears
    // stuck_.
    if (stepTime_ > kStepTimeout) stuck_ = true;
    const bool grounded = c.isGrounded();
    const float run = step.sprint ? kSprintStick : kWalkStick;

    // A leg that boards a moving block aims at the block; one that leaves it, at its target.
    const engine::scene::Object* ground = c.ground();
    const bool onMover = step.waitForMoving >= 0 &&
                         static_cast<std::size_t>(step.waitForMoving) < moving_.size() &&
                         ground == moving_[static_cast<std::size_t>(step.waitForMoving)].Get();
    // Decided once per leg: in the air the character stands on nothing.
    if (phase_ == Phase::Approach && stepTime_ <= dt) boarding_ = step.waitForMoving >= 0 && !onMover;
    const bool boarding = boarding_;
    // Worked out anew each frame, so while boarding the aim follows the block as it moves, in the
    // air too.
    const glm::vec3 target = boarding ? MovingTop(step.waitForMoving, 0.0) : step.to;

    // Sets the stick in the same frame as the button, so the jump starts with its direction, and
    // restarts phaseTime_ for the landing test in Air.
    auto jump = [&](const glm::vec3& dir) {
        SteerStick(c, in, dir, run);
        in.PressButton(engine::input::VirtualButton::Jump);
        phase_ = Phase::Air;
        phaseTime_ = 0.0f;
    };

    switch (phase_) {
        case Phase::Approach: {
            if (step.waitForMoving >= 0) {
                // Stand still until the block will be where it should when the jump lands.
                const glm::vec3 hold =
                    onMover ? MovingTop(step.waitForMoving, 0.0) : step.takeoff.value_or(feet);
                // Looks 0.45 seconds ahead and wants the block within 0.5 of step.near, measured
                // flat. The character must also be within 0.35 of its holding spot, which is the
                // block's middle when riding it.
                const bool ready = FlatDistance(MovingTop(step.waitForMoving, 0.45), step.near) < 0.5f;
                if (!ready || FlatDistance(feet, hold) > 0.35f) {
                    const float d = FlatDistance(feet, hold);
                    // Slows down near the holding spot: 0.2 away gives a stick of 0.3, and
                    // anything beyond about 0.57 is capped at the walk value.
                    SteerStick(c, in, Direction(feet, hold), std::clamp(d * 1.5f, 0.0f, kWalkStick));
                    break;
                }
                if (grounded) jump(Direction(feet, target));
                break;
            }
            if (!step.jump) {
                SteerStick(c, in, Direction(feet, target),
                           std::clamp(FlatDistance(feet, target) * 2.0f, 0.3f, run));
                // Distance ignores height, so the grounded test keeps a leg from ending while the
                // character is still falling over its target.
                if (FlatDistance(feet, target) < kArrive && grounded) Next();
                break;
            }
            const glm::vec3 aim = step.takeoff && useTakeoff_ ? *step.takeoff : target;
            const glm::vec3 dir = Direction(feet, aim);
            SteerStick(c, in, dir, run);
            if (!grounded) break;
            // With a take-off point the jump waits for that spot. Without one, or on a retry, the
            // character heads straight for the target and jumps where the ground runs out.
            if (step.takeoff && useTakeoff_) {
                if (FlatDistance(feet, *step.takeoff) < kTakeoffReach) jump(Direction(feet, target));
            } else if (!GroundAhead(feet, Direction(feet, target))) {
                jump(Direction(feet, target));
            }
            break;
        }
        case Phase::Air: {
            SteerStick(c, in, Direction(feet, target), run);
            // The character may still count as grounded just after the press; without the 0.15
            // second wait that would pass for a landing.
            if (grounded && phaseTime_ > 0.15f) {
                phase_ = Phase::Settle;
                phaseTime_ = 0.0f;
            }
            break;
        }
        case Phase::Settle: {
            const float d = FlatDistance(feet, target);
            // Walks at most, even on a sprint leg, and eases off close in: 0.3 away gives 0.6. The
            // 0.25 floor keeps it moving until it arrives.
            SteerStick(c, in, Direction(feet, target), std::clamp(d * 2.0f, 0.25f, kWalkStick));
            if (d < kArrive && grounded) {
                Next();
            } else if (phaseTime_ > 1.5f && d > 1.5f) {
                // Landed short (a missed step up): try again from where the ground ends.
                phase_ = Phase::Approach;
                // Stays false until the leg changes, so later tries also skip the take-off point.
                // Legs that wait for a moving block don't read this flag and return to their
                // holding spot.
                useTakeoff_ = false;
            }
            break;
        }
    }
}

}  // namespace content::courses
