/*
 * Moves a capsule character by sweeping its shape through the Bullet world and placing it by hand,
 * not by forces. FixedUpdate runs the whole step: input, crouch, platform ride, push out of
 * overlaps, speed, jump, then lift, slide across and drop. Update runs once a frame, applies the
 * look and draws the character between its last two step positions. position_ is the feet, and
 * collision code adds half the current height to reach the capsule's centre. The versions saved by
 * WriteTransform let both updates notice when something else moved the transform, which counts as
 * a teleport.
 */
#include "engine/kit/character.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/clock.h"
#include "engine/input/input.h"
#include "engine/physics/bullet_convert.h"
#include "engine/physics/bullet_world.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"

namespace engine::kit {

using physics::ToBt;
using physics::ToGlm;

namespace {

// The gap left between the capsule and whatever stops it, so that the next sweep does not begin in
// contact.
constexpr float kSkin = envelope::kSkinWidth;
// Each surface met uses one pass; movement left after the fourth is dropped.
constexpr int kSlideIterations = 4;
// Look conversions into degrees.
constexpr float kPointerDegreesPerPixel = 0.12f;
constexpr float kTouchDragDegrees = 45.0f;  // per virtual-stick unit of drag
constexpr float kStickDegreesPerSecond = 180.0f;

// The deepest penetration of the capsule into something solid, as the push that ends it.
struct PenetrationCallback : btCollisionWorld::ContactResultCallback {
    // Used to leave the character out of its own test and to tell which side of a contact it is
    // on.
    const btCollisionObject* self = nullptr;
    btVector3 push{0, 0, 0};
    btScalar deepest = 0;

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        if (!ContactResultCallback::needsCollision(proxy)) return false;
        const auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        return o != self && physics::IsSolid(o);
    }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* a, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        // Bullet gives overlap as a negative distance: 0.03 deep arrives as -0.03.
        const btScalar depth = -cp.getDistance();
        if (depth <= btScalar(1e-4) || depth <= deepest) return 0;
        // The normal on B points from B towards A.
        const btVector3 n = a->getCollisionObject() == self ? cp.m_normalWorldOnB : -cp.m_normalWorldOnB;
        // Only the deepest contact is kept. Adding up several contacts on one face would push too
        // far, and Depenetrate tests again for the rest.
        deepest = depth;
        push = n * depth;
        return 0;
    }
};

glm::vec3 MoveTowards(const glm::vec3& from, const glm::vec3& to, float maxDelta) {
    const glm::vec3 d = to - from;
    const float len = glm::length(d);
    // Lands exactly on the target when it is within reach, so speed does not swing around it. The
    // tiny-length test guards the division.
    return len <= maxDelta || len < 1e-6f ? to : from + d / len * maxDelta;
}

// Yaw 0 faces +Z and 90 faces +X; YawOf is the inverse and ignores tilt.
glm::quat Yaw(float degrees) {
    return glm::angleAxis(glm::radians(degrees), glm::vec3(0, 1, 0));
}

float YawOf(const glm::quat& q) {
    const glm::vec3 f = q * glm::vec3(0, 0, 1);
    return glm::degrees(std::atan2(f.x, f.z));
}

}  // namespace

Character::Character() = default;
Character::~Character() {
    // The world must let go of the body before the unique_ptr members free it and its shapes.
    OnDisable();
}

void Character::Awake() {
    // Bullet's capsule height leaves out the round ends: a radius of 0.3 and a height of 1.8 need
    // a middle of 1.2. Both shapes are built here so that crouching only swaps a pointer.
    standing_ = std::make_unique<btCapsuleShape>(radius, std::max(0.0f, height - 2.0f * radius));
    crouched_ = std::make_unique<btCapsuleShape>(radius, std::max(0.0f, crouchHeight - 2.0f * radius));
    body_ = std::make_unique<btCollisionObject>();
    body_->setCollisionShape(standing_.get());
    // Kinematic: the solver pushes other bodies away from it but never moves it.
    body_->setCollisionFlags(body_->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
    body_->setActivationState(DISABLE_DEACTIVATION);
    body_->setUserPointer(&object());
    body_->setUserIndex(physics::kUserCharacter);
    const scene::Object* f = facingNode.Get();
    yaw_ = YawOf((f ? f->transform() : transform()).rotation());
}

void Character::OnEnable() {
    // Does nothing before Awake has made the body, when already added, or without a world.
    if (!body_ || inWorld_ || !physics::PhysicsWorld::Exists()) return;
    // Drops speed, footing and queued jumps left from before the character was disabled.
    Teleport(transform().position());
    physics::PhysicsWorld::Get().AddCharacterObject(body_.get(), object().layer());
    inWorld_ = true;
}

void Character::OnDisable() {
    // Makes a second call harmless, as when the destructor follows a disable.
    if (!inWorld_) return;
    inWorld_ = false;
    if (physics::PhysicsWorld::Exists()) physics::PhysicsWorld::Get().RemoveCharacterObject(body_.get());
}

void Character::SetYaw(float degrees) {
    // Keeps the angle small so that long turning does not eat float precision. The sign stays: 370
    // becomes 10, -370 becomes -10.
    yaw_ = std::fmod(degrees, 360.0f);
}

void Character::SetPitch(float degrees) {
    pitch_ = std::clamp(degrees, minPitch, maxPitch);
}

glm::vec3 Character::drawnPosition() const {
    // With positions 1.0 and 1.1 and an alpha of 0.5 the character is drawn at 1.05. Without a
    // world it is drawn at the latest position.
    const float a =
        physics::PhysicsWorld::Exists() ? physics::PhysicsWorld::Get().InterpolationAlpha() : 1.0f;
    return glm::mix(previousPosition_, position_, a);
}

void Character::Teleport(const glm::vec3& feet) {
    // Both are set, otherwise drawnPosition would glide from the old place to the new one.
    position_ = previousPosition_ = feet;
    horizontal_ = glm::vec3(0.0f);
    vertical_ = 0.0f;
    velocity_ = glm::vec3(0.0f);
    grounded_ = false;
    coyote_ = 0.0f;
    jumpBuffer_ = 0.0f;
    ground_.Reset();
    const scene::Object* f = facingNode.Get();
    yaw_ = YawOf((f ? f->transform() : transform()).rotation());
    WriteTransform(feet);
}

void Character::RequestJump() {
    // Only arms a timer. TryJump spends it in a step that allows a jump, or lets it run out.
    jumpBuffer_ = envelope::kJumpBufferTime;
}

bool Character::IsGroundNormal(const glm::vec3& n) const {
    // A limit of 45 degrees asks for n.y of at least about 0.707.
    return n.y >= std::cos(glm::radians(slopeLimitDegrees));
}

// Takes feet positions and returns the first solid hit on the way, with its fraction of the path
// from 0 to 1. It uses the body's current shape, so crouching_ and the shape must agree.
Character::Hit Character::Sweep(const glm::vec3& from, const glm::vec3& to) const {
    Hit h;
    // Without a length there is no direction to sweep, so this counts as no hit.
    if (glm::distance(from, to) < 1e-7f) return h;
    const auto* shape = static_cast<const btConvexShape*>(body_->getCollisionShape());
    const glm::vec3 up(0.0f, currentHeight() * 0.5f, 0.0f);
    const btTransform a(btQuaternion::getIdentity(), ToBt(from + up));
    const btTransform b(btQuaternion::getIdentity(), ToBt(to + up));
    physics::SolidSweepCallback cb(a.getOrigin(), b.getOrigin());
    cb.ignoreBody = body_.get();
    cb.m_collisionFilterGroup = static_cast<int>(physics::LayerBit(object().layer()));
    cb.m_collisionFilterMask = static_cast<int>(collisionMask);
    physics::PhysicsWorld::Get().collisionWorld().convexSweepTest(shape, a, b, cb);
    if (!cb.hasHit()) return h;
    h.hit = true;
    h.fraction = cb.m_closestHitFraction;
    h.normal = glm::normalize(ToGlm(cb.m_hitNormalWorld));
    h.point = ToGlm(cb.m_hitPointWorld);
    h.object = cb.m_hitCollisionObject;
    return h;
}

void Character::ReportContact(const Hit& h) {
    if (scene::Object* other = physics::ObjectOf(h.object))
        physics::PhysicsWorld::Get().ReportContact(object(), *other, h.point, h.normal);
}

// Moves as far as the way is free, then turns the rest along the surface it met and tries again.
// Changes position_ only; speeds are corrected later from the collected hits.
void Character::MoveAndSlide(glm::vec3 delta, std::vector<Hit>* hits, bool grounded) {
    const glm::vec3 original = delta;
    for (int i = 0; i < kSlideIterations; ++i) {
        const float len = glm::length(delta);
        if (len < 1e-6f) break;
        const Hit h = Sweep(position_, position_ + delta);
        if (!h.hit) {
            position_ += delta;
            break;
        }
        // Stops one skin before the surface; the max keeps a character already closer than that
        // from being moved backwards.
        const float travel = std::max(0.0f, h.fraction * len - kSkin);
        position_ += delta / len * travel;
        ReportContact(h);
        if (hits) hits->push_back(h);
        glm::vec3 n = h.normal;
        // On foot, a slope too steep to stand on is a wall, not a ramp to climb.
        if (grounded && n.y > 0.0f && !IsGroundNormal(n)) {
            const glm::vec3 flat(n.x, 0.0f, n.z);
            // With the normal flattened, the slide below cannot gain height from the slope.
            if (glm::length(flat) > 1e-4f) n = glm::normalize(flat);
        }
        delta = delta / len * (len - travel);
        // Removes the part going into the surface: (0.1, 0, 0.1) against the normal (-1, 0, 0)
        // leaves (0, 0, 0.1).
        delta -= n * glm::dot(delta, n);
        // Never slide back against the way we meant to go (corners make motion jitter).
        if (glm::dot(delta, original) <= 0.0f) break;
    }
}

void Character::Depenetrate() {
    btCollisionWorld& world = physics::PhysicsWorld::Get().collisionWorld();
    // Leaving one overlap can cause another, as in a corner, so it tests again, up to four times.
    // The body is placed first because contactTest reads its transform.
    for (int i = 0; i < 4; ++i) {
        body_->setWorldTransform(btTransform(btQuaternion::getIdentity(),
                                             ToBt(position_ + glm::vec3(0, currentHeight() * 0.5f, 0))));
        PenetrationCallback cb;
        cb.self = body_.get();
        cb.m_collisionFilterGroup = static_cast<int>(physics::LayerBit(object().layer()));
        cb.m_collisionFilterMask = static_cast<int>(collisionMask);
        world.contactTest(body_.get(), cb);
        if (cb.deepest <= btScalar(1e-4)) break;
        // One percent extra, so that rounding does not leave it just inside.
        position_ += ToGlm(cb.push) * 1.01f;
    }
}

glm::mat4 Character::GroundMatrix() const {
    const scene::Object* g = ground_.Get();
    return g ? g->transform().localToWorld() : glm::mat4(1.0f);
}

// Carries the character with the ground it stood on at the end of the last step, by comparing the
// ground's matrix now with the one Settle saved.
void Character::RidePlatform() {
    scene::Object* g = ground_.Get();
    if (!g || !grounded_) return;
    const glm::mat4 now = g->transform().localToWorld();
    if (now == groundMatrix_) return;
    // Undoes the old placement and applies the new one, so it maps a point riding on the platform
    // to where it is now, turning included.
    const glm::mat4 delta = now * glm::inverse(groundMatrix_);
    const glm::vec3 carried = glm::vec3(delta * glm::vec4(position_, 1.0f));
    // Turn with a turntable: the heading follows the platform's turn about the vertical.
    const glm::vec3 f = glm::mat3(delta) * glm::vec3(0, 0, 1);
    if (std::abs(f.x) > 1e-6f) SetYaw(yaw_ + glm::degrees(std::atan2(f.x, f.z)));
    const glm::vec3 carry = carried - position_;
    // Up first, so a rising platform lifts before anything sideways can catch on its lip.
    if (carry.y > 0.0f) position_.y += carry.y;
    // Swept, so a platform cannot carry the character through a wall.
    MoveAndSlide(glm::vec3(carry.x, std::min(carry.y, 0.0f), carry.z), nullptr, false);
    groundMatrix_ = now;
}

bool Character::CanStandUp() const {
    // Sweep the standing capsule's extra height upward from the crouched one.
    const float extra = height - crouchHeight;
    const glm::vec3 up(0.0f, crouchHeight * 0.5f, 0.0f);
    const btTransform a(btQuaternion::getIdentity(), ToBt(position_ + up));
    const btTransform b(btQuaternion::getIdentity(), ToBt(position_ + up + glm::vec3(0, extra, 0)));
    physics::SolidSweepCallback cb(a.getOrigin(), b.getOrigin());
    cb.ignoreBody = body_.get();
    cb.m_collisionFilterMask = static_cast<int>(collisionMask);
    physics::PhysicsWorld::Get().collisionWorld().convexSweepTest(crouched_.get(), a, b, cb);
    return !cb.hasHit();
}

// Must follow each change of crouching_: Sweep takes its shape from the body but its centre from
// currentHeight().
void Character::UpdateShape() {
    body_->setCollisionShape(crouching_ ? crouched_.get() : standing_.get());
}

glm::vec3 Character::MoveDirection(glm::vec2 in) const {
    // Also keeps a zero vector out of the normalizing done by callers.
    if (glm::length(in) < 1e-6f) return glm::vec3(0.0f);
    glm::vec3 forward(0, 0, 1), right(1, 0, 0);
    if (const scene::Object* cam = camera.Get()) {
        glm::vec3 f = cam->transform().forward();
        f.y = 0.0f;
        // Looking straight down or up: take the heading from the character's yaw.
        forward = glm::length(f) > 1e-4f ? glm::normalize(f) : Yaw(yaw_) * glm::vec3(0, 0, 1);
        // Forward along +Z gives right along +X, the same axes as without a camera.
        right = glm::vec3(forward.z, 0.0f, -forward.x);
    }
    const glm::vec3 d = right * in.x + forward * in.y;
    const float len = glm::length(d);
    // A diagonal input of (1, 1) is cut to length 1, while a half push stays a half.
    return len > 1.0f ? d / len : d;
}

void Character::SyncFromTransform() {
    // A version other than the one we last wrote means that someone else moved the object, so its
    // position replaces ours.
    if (transform().version() != writtenVersion_) {
        Teleport(transform().position());
        return;
    }
    const scene::Object* f = facingNode.Get();
    // The facing node was turned from outside: only its yaw is taken, and writing it back drops
    // any tilt and renews the saved versions.
    if (f && f->transform().version() != facingVersion_) {
        yaw_ = YawOf(f->transform().rotation());
        WriteTransform(drawnPosition());
    }
}

void Character::WriteTransform(const glm::vec3& feet) {
    transform().SetPosition(feet);
    scene::Object* f = facingNode.Get();
    scene::Transform& facing = f ? f->transform() : transform();
    facing.SetRotation(Yaw(yaw_));
    // Saved after both writes. The facing transform may be this same one, and a version read
    // before the rotation would make our own write look like a move from outside.
    writtenVersion_ = transform().version();
    facingVersion_ = facing.version();
}

void Character::ApplyLook(const LookInput& look, float dt) {
    glm::vec2 d(0.0f);
    switch (look.kind) {
        case LookKind::PointerPixels:
            // A distance, not a rate, so no dt: 100 pixels turn 12 degrees.
            d = look.value * kPointerDegreesPerPixel;
            break;
        case LookKind::TouchDrag:
            d = look.value * kTouchDragDegrees;
            break;
        case LookKind::StickRate:
            // Half a push at 60 frames a second turns 0.5 * 180 / 60 = 1.5 degrees a frame.
            d = look.value * kStickDegreesPerSecond * dt;
            break;
    }
    if (d == glm::vec2(0.0f)) return;
    SetYaw(yaw_ + d.x);
    SetPitch(pitch_ + d.y);
}

// The order matters: the ride and the push out of overlaps settle where the character stands
// before its own movement is swept from there.
void Character::FixedUpdate() {
    if (!inWorld_) return;
    physics::PhysicsWorld& physicsWorld = physics::PhysicsWorld::Get();
    physicsWorld.SyncTransforms();
    SyncFromTransform();
    const float dt = core::kFixedDeltaTime;
    ++steps_;

    const StepInput input = ReadStepInput();
    moveValue_ = input.move.value;
    // Saved before the platform ride, so that drawing blends the ride in as well.
    previousPosition_ = position_;
    ApplyCrouch(input.crouch);
    RidePlatform();
    Depenetrate();
    // Taken after the ride, so velocity_ holds the character's own movement without the
    // platform's.
    const glm::vec3 start = position_;

    Accelerate(input, dt);
    if (autoJump && grounded_ && !crouching_ && !input.crouch) {
        const glm::vec3 dir = MoveDirection(input.move.value);
        // Goes through the same request as a pressed jump, so TryJump can answer it in this very
        // step.
        if (glm::length(dir) > 0.1f && StepToJumpOnto(glm::normalize(dir))) RequestJump();
    }
    const bool jumped = TryJump(dt);
    // Read after TryJump, which clears grounded_, so a jumping step is handled as airborne.
    const bool wasGrounded = grounded_;

    // Lift for steps, across, then up or down onto the ground.
    const float lift = wasGrounded ? stepOffset : envelope::kAirStepOffset;
    const float lifted = jumped || vertical_ > 0.0f ? 0.0f : LiftForStep(lift);
    std::vector<Hit> hits;
    MoveAndSlide(horizontal_ * dt, &hits, wasGrounded);
    scene::Object* newGround = MoveVertically(wasGrounded, lift, lifted, &hits, dt);
    StopAgainstWalls(hits);
    Settle(newGround, start, dt);

    // Puts the collision body and its bounds where the step ended, so that later queries this step
    // meet it there.
    body_->setWorldTransform(
        btTransform(btQuaternion::getIdentity(), ToBt(position_ + glm::vec3(0, currentHeight() * 0.5f, 0))));
    physicsWorld.collisionWorld().updateSingleAabb(body_.get());

    // Raised last, when the step's state is complete, so that what a listener changes is not
    // overwritten. The first step's landing, on spawning, stays silent.
    if (jumped) Jumped.Raise();
    if (grounded_ && !wasGrounded && !jumped && steps_ > 1) Landed.Raise();
}

Character::StepInput Character::ReadStepInput() {
    StepInput step;
    // A lock also forgets a jump already queued, so it does not fire on unlocking.
    if (inputLocked) jumpBuffer_ = 0.0f;
    if (!inputActions || !input::Input::Exists() || inputLocked) return step;
    const input::Input& in = input::Input::Get();
    step.move = moveInputStep ? moveInputStep(*this) : inputActions->ReadMove(in);
    step.crouch = inputActions->CrouchHeld(in);
    const std::int64_t frame = core::Clock::Exists() ? core::Clock::Get().FrameCount() : 0;
    if (sprintToggle) {
        // One press a frame, however many steps the frame runs; standing still ends it.
        if (inputActions->SprintPressed(in) && sprintFrame_ != frame) {
            sprintFrame_ = frame;
            sprintLatched_ = !sprintLatched_;
        }
        if (step.move.value == glm::vec2(0.0f)) sprintLatched_ = false;
        step.sprint = step.move.sprint || sprintLatched_;
    } else {
        step.sprint = step.move.sprint || inputActions->SprintHeld(in);
    }
    // A press lasts the whole frame, which may run several steps and also Update; jumpFrame_ makes
    // it count once.
    if (inputActions->JumpPressed(in) && jumpFrame_ != frame) {
        jumpFrame_ = frame;
        RequestJump();
    }
    return step;
}

void Character::ApplyCrouch(bool crouch) {
    // Crouching starts only on the ground and, under a low ceiling, lasts after the button is
    // released until there is room.
    if (crouch && !crouching_ && grounded_) {
        crouching_ = true;
        UpdateShape();
    } else if (!crouch && crouching_ && CanStandUp()) {
        crouching_ = false;
        UpdateShape();
    }
}

void Character::Accelerate(const StepInput& input, float dt) {
    const MoveInput& move = input.move;
    const glm::vec2 mv = move.value;
    const float mag = std::min(1.0f, glm::length(mv));
    const bool sprinting =
        !crouching_ && (input.sprint || (move.analog && mag >= envelope::kStickSprintThreshold));
    const float speed = crouching_ ? crouchSpeed : sprinting ? sprintSpeed : walkSpeed;
    // Below the sprint threshold a stick scales the walk: with a threshold of 0.8, a push of 0.4
    // walks at half speed.
    const float scale = move.analog && !sprinting ? std::min(1.0f, mag / envelope::kStickSprintThreshold)
                                                  : std::min(1.0f, mag);
    const glm::vec3 dir = MoveDirection(mv);
    const float dirLength = glm::length(dir);
    const glm::vec3 target = dirLength > 1e-6f ? dir / dirLength * (speed * scale) : glm::vec3(0.0f);
    horizontal_ = MoveTowards(horizontal_, target,
                              (grounded_ ? envelope::kGroundAcceleration : envelope::kAirAcceleration) * dt);
}

bool Character::TryJump(float dt) {
    // Refilled on each grounded step, so a jump still works for a short time after walking off an
    // edge.
    if (grounded_) coyote_ = coyoteTime;
    bool jumped = false;
    // Needs both timers running. Crouched with no room above, the jump is refused and the request
    // goes on ageing.
    if (jumpBuffer_ > 0.0f && coyote_ > 0.0f && (!crouching_ || CanStandUp())) {
        if (crouching_) {
            crouching_ = false;
            UpdateShape();
        }
        vertical_ = envelope::kJumpSpeed;
        jumped = true;
        // Emptying both timers keeps one press from jumping twice.
        coyote_ = 0.0f;
        jumpBuffer_ = 0.0f;
        grounded_ = false;
        ground_.Reset();
    }
    jumpBuffer_ = std::max(0.0f, jumpBuffer_ - dt);
    coyote_ = std::max(0.0f, coyote_ - dt);
    return jumped;
}

// Tests a jump by sweeping the whole capsule along its way: ahead, up, over and down. Moves
// nothing.
bool Character::StepToJumpOnto(const glm::vec3& direction) const {
    // How near the step's face must be, and how high the feet test the space over it: a
    // jump's top clears the step with room to spare.
    constexpr float kReach = 0.2f;
    constexpr float kRise = envelope::kJumpUpBlocks + 0.1f;
    // The face ahead, above what walking climbs anyway, taken head on rather than brushed.
    const glm::vec3 low = position_ + glm::vec3(0, stepOffset, 0);
    const Hit face = Sweep(low, low + direction * kReach);
    // A face tilted more than this is a slope, not a step.
    if (!face.hit || std::abs(face.normal.y) > 0.3f) return false;
    const glm::vec3 flat = glm::normalize(glm::vec3(face.normal.x, 0.0f, face.normal.z));
    // Accepts approaches within 60 degrees of head on.
    if (glm::dot(flat, direction) > -0.5f) return false;
    // Room to rise: no ceiling over the head.
    const glm::vec3 up(0, kRise, 0);
    if (Sweep(position_, position_ + up).hit) return false;
    // Room on top: the whole body fits over the step, so a wall two blocks high (or a low
    // roof over the step) is no step.
    const float over = face.fraction * kReach + 2.0f * radius;
    // The way to the face plus a full body width puts the capsule wholly over the step.
    const glm::vec3 above = position_ + up + direction * over;
    if (Sweep(position_ + up, above).hit) return false;
    // Something to stand on there, higher than a walk climbs and no higher than a jump reaches.
    const float drop = kRise - stepOffset;
    const Hit top = Sweep(above, above - glm::vec3(0, drop, 0));
    // With a rise of 1.3 and a step offset of 0.5 the drop is 0.8, and a top 1.0 high is met after
    // 0.3. Ground met only at the very end is low enough to walk up.
    return top.hit && IsGroundNormal(top.normal) && top.fraction * drop < drop - kSkin;
}

// Raises position_ by as much of the lift as a ceiling allows. The amount is returned because
// MoveVertically has to take it back.
float Character::LiftForStep(float lift) {
    const Hit up = Sweep(position_, position_ + glm::vec3(0, lift, 0));
    const float lifted = up.hit ? std::max(0.0f, up.fraction * lift - kSkin) : lift;
    position_.y += lifted;
    return lifted;
}

// Applies gravity, takes back the lift and looks for footing. Returns the object found underfoot,
// or null while rising or falling.
scene::Object* Character::MoveVertically(bool wasGrounded, float lift, float lifted, std::vector<Hit>* hits,
                                         float dt) {
    float dy = 0.0f;
    if (!wasGrounded) {
        // Exact parabola per step, so the apex does not depend on the step length.
        dy = vertical_ * dt - 0.5f * envelope::kGravity * dt * dt;
        // Updated after dy, which needs the speed from the start of the step.
        vertical_ = std::max(vertical_ - envelope::kGravity * dt, -envelope::kMaxFallSpeed);
        dy = std::max(dy, -envelope::kMaxFallSpeed * dt);
    } else {
        vertical_ = 0.0f;
    }

    // Rising: no lift was made this step, so there is none to take back.
    if (dy > 0.0f) {
        std::vector<Hit> upHits;
        MoveAndSlide(glm::vec3(0, dy, 0), &upHits, false);
        for (const Hit& h : upHits)
            if (h.normal.y < -0.5f) vertical_ = std::min(vertical_, 0.0f);  // head against a ceiling
        return nullptr;
    }
    // On flat ground after a lift of 0.5, dy is 0 and the fall is 0.5, back to where the feet
    // were.
    const float fall = -dy + lifted;
    // Walking keeps the feet on the ground down steps and slopes (snap).
    const float probe = fall + (wasGrounded ? stepOffset : 0.0f) + 2.0f * kSkin;
    const Hit down = Sweep(position_, position_ - glm::vec3(0, probe, 0));

    // The lip of a step or ledge that the lift carried us over is footing too, even where
    // the round bottom meets it at a steep angle; a step later the feet are on its top.
    const float feetBefore = position_.y - lifted;
    const bool ledge = down.hit && down.normal.y > 0.05f && down.point.y > feetBefore + 0.02f &&
                       down.point.y <= feetBefore + lift + kSkin;
    if (down.hit && (IsGroundNormal(down.normal) || ledge)) {
        // Goes down to the contact less one skin, which may be further than the fall when snapping
        // down a step.
        position_.y -= std::max(0.0f, down.fraction * probe - kSkin);
        ReportContact(down);
        if (vertical_ < 0.0f) vertical_ = 0.0f;
        return physics::ObjectOf(down.object);
    }
    // No footing: only the real fall is made, not the longer probe, and it slides off steep
    // surfaces. Its hits join the list for StopAgainstWalls.
    MoveAndSlide(glm::vec3(0, -fall, 0), hits, false);
    return nullptr;
}

void Character::StopAgainstWalls(const std::vector<Hit>& hits) {
    for (const Hit& h : hits)
        if (glm::dot(horizontal_, h.normal) < 0.0f && std::abs(h.normal.y) < 0.7f) {
            // Running into a wall stops that part of the speed, so letting go does not glide.
            const glm::vec3 flat = glm::normalize(glm::vec3(h.normal.x, 0.0f, h.normal.z));
            // A speed of (3, 0, 4) against the normal (-1, 0, 0) becomes (0, 0, 4): the part along
            // the wall stays.
            horizontal_ -= flat * glm::dot(horizontal_, flat);
        }
}

void Character::Settle(scene::Object* newGround, const glm::vec3& start, float dt) {
    grounded_ = newGround != nullptr;
    if (grounded_) {
        ground_ = newGround;
        // The ground's placement at this moment is what RidePlatform compares with in the next
        // step.
        groundMatrix_ = GroundMatrix();
    } else {
        ground_.Reset();
    }
    // Measured from the distance really covered, so a blocked character shows no speed: 0.1 in a
    // step of 0.02 is 5 a second.
    velocity_ = (position_ - start) / dt;
}

void Character::Update() {
    if (!inWorld_) return;
    SyncFromTransform();
    if (inputActions && input::Input::Exists()) {
        const input::Input& in = input::Input::Get();
        const std::int64_t frame = core::Clock::Exists() ? core::Clock::Get().FrameCount() : 0;
        // A held game keeps no jump for its resumption.
        const bool held = core::Clock::Exists() && core::Clock::Get().Held();
        // A frame may run no fixed step, and the press would then be lost with the frame's edges,
        // so it is also caught here and waits in the buffer.
        if (!inputLocked && !held && inputActions->JumpPressed(in) && jumpFrame_ != frame) {
            jumpFrame_ = frame;
            RequestJump();
        }
        if (held) {
            WriteTransform(drawnPosition());
            return;
        }
        const LookInput look = lookInputStep ? lookInputStep(*this) : inputActions->ReadLook(in);
        // Unscaled time keeps stick turning at the same pace in slow motion.
        ApplyLook(look, core::Clock::Exists() ? core::Clock::Get().UnscaledDeltaTime() : 0.0f);
    }
    // Written after the look, so that a new yaw shows in the same frame.
    WriteTransform(drawnPosition());
}

}  // namespace engine::kit
