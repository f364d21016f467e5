#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/signal.h"
#include "engine/kit/input_actions.h"
#include "engine/kit/movement_envelope.h"
#include "engine/physics/layers.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/handle.h"

class btCollisionObject;
class btConvexShape;

namespace engine::kit {

// A kinematic capsule character. Its object's position is the feet. Each physics step it
// takes one input step (movement, jump, sprint, crouch), rides whatever it stands on, and
// moves by sweeping its capsule through the broadphase, so it cannot pass through a block at
// any speed. Between steps it draws its object at the interpolated position, and it turns
// with the look input every frame. Moving the object from outside is a teleport.
class Character : public scene::Behaviour {
  public:
    Character();
    ~Character() override;

    // --- authored ---
    float radius = envelope::kRadius;
    float height = envelope::kHeight;
    float crouchHeight = envelope::kCrouchHeight;
    float stepOffset = envelope::kStepOffset;
    float slopeLimitDegrees = envelope::kSlopeLimitDegrees;
    float walkSpeed = envelope::kWalkSpeed;
    float sprintSpeed = envelope::kSprintSpeed;
    float crouchSpeed = envelope::kCrouchSpeed;
    float minPitch = -80.0f, maxPitch = 80.0f;  // degrees
    // Assists, all off by default: sprint as a press that holds until the player stops, not a
    // held key; a longer grace to jump after leaving an edge; a jump of its own onto a step up
    // to a block high that the character walks into and fits on.
    bool sprintToggle = false;
    float coyoteTime = envelope::kCoyoteTime;
    bool autoJump = false;
    physics::LayerMask collisionMask = physics::kAllLayers;
    // Movement is relative to this camera's heading, flattened; without one, world axes.
    scene::Handle<scene::Object> camera;
    // The node that shows the facing (yaw); none: the character's own object.
    scene::Handle<scene::Object> facingNode;
    // The kit's own bindings; without any, the character takes no input at all.
    std::optional<InputActions> inputActions = InputActions::Defaults();
    // The game's input step: called once per physics step for movement and once per frame for
    // look. Unset: the kit's own actions are read.
    std::function<MoveInput(Character&)> moveInputStep;
    std::function<LookInput(Character&)> lookInputStep;
    // While set the character takes no movement or jump from any input (a body that may not
    // act: fallen, or done with its course); looking stays free. A jump pressed before is
    // dropped, not kept for later.
    bool inputLocked = false;

    // --- events ---
    core::Signal<bool> MovingCallback;  // raised by the game's input step (see moveInputStep)
    core::Signal<> Landed;
    core::Signal<> Jumped;

    // --- state ---
    // Own velocity in units/s; what it stands on moving it adds nothing.
    glm::vec3 velocity() const { return velocity_; }
    // The movement value the last input step took (x right, y forward).
    glm::vec2 moveValue() const { return moveValue_; }
    bool isGrounded() const { return grounded_; }
    bool isCrouching() const { return crouching_; }
    float currentHeight() const { return crouching_ ? crouchHeight : height; }
    float eyeHeight() const { return crouching_ ? envelope::kCrouchEyeHeight : envelope::kEyeHeight; }
    float yaw() const { return yaw_; }      // degrees, 0 looks along +z, positive turns right
    float pitch() const { return pitch_; }  // degrees, positive looks up
    void SetYaw(float degrees);
    void SetPitch(float degrees);
    // Feet at the last physics step, and as drawn this frame.
    glm::vec3 simulatedPosition() const { return position_; }
    glm::vec3 drawnPosition() const;
    scene::Object* ground() const { return ground_.Get(); }

    // Puts the feet at `feet` at once, stopping all motion.
    void Teleport(const glm::vec3& feet);
    // Presses jump: it fires now if possible, or within the jump buffer.
    void RequestJump();
    // Number of physics steps taken, for tests and tools.
    std::uint64_t steps() const { return steps_; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;
    void Update() override;

  private:
    struct Hit {
        bool hit = false;
        float fraction = 1.0f;
        glm::vec3 normal{0.0f};
        glm::vec3 point{0.0f};
        const btCollisionObject* object = nullptr;
    };
    // What one input step asks for.
    struct StepInput {
        MoveInput move;
        bool sprint = false;
        bool crouch = false;
    };
    // The sections of one physics step, in their order.
    StepInput ReadStepInput();
    void ApplyCrouch(bool crouch);
    void Accelerate(const StepInput& input, float dt);
    bool TryJump(float dt);
    // On the ground and walking in `direction` (unit, flat) into a step it can jump onto.
    bool StepToJumpOnto(const glm::vec3& direction) const;
    float LiftForStep(float lift);  // returns the height lifted
    // Falls, rises or snaps down; returns the ground found under the feet, if any.
    scene::Object* MoveVertically(bool wasGrounded, float lift, float lifted, std::vector<Hit>* hits,
                                  float dt);
    void StopAgainstWalls(const std::vector<Hit>& hits);
    void Settle(scene::Object* newGround, const glm::vec3& start, float dt);

    Hit Sweep(const glm::vec3& from, const glm::vec3& to) const;
    // Moves by `delta`, sliding along what it meets; returns the hits.
    void MoveAndSlide(glm::vec3 delta, std::vector<Hit>* hits, bool grounded);
    void Depenetrate();
    void RidePlatform();
    void UpdateShape();
    bool CanStandUp() const;
    bool IsGroundNormal(const glm::vec3& n) const;
    void ReportContact(const Hit& h);
    void SyncFromTransform();
    void WriteTransform(const glm::vec3& feet);
    void ApplyLook(const LookInput& look, float dt);
    glm::vec3 MoveDirection(glm::vec2 input) const;
    glm::mat4 GroundMatrix() const;

    std::unique_ptr<btConvexShape> standing_, crouched_;
    std::unique_ptr<btCollisionObject> body_;
    bool inWorld_ = false;

    glm::vec3 position_{0.0f};
    glm::vec3 previousPosition_{0.0f};
    glm::vec3 horizontal_{0.0f};  // own horizontal velocity
    bool sprintLatched_ = false;  // sprint toggled on
    std::int64_t sprintFrame_ = -1;
    float vertical_ = 0.0f;
    glm::vec3 velocity_{0.0f};
    glm::vec2 moveValue_{0.0f};
    float yaw_ = 0.0f, pitch_ = 0.0f;
    bool grounded_ = false;
    bool crouching_ = false;
    float coyote_ = 0.0f;
    float jumpBuffer_ = 0.0f;
    scene::Handle<scene::Object> ground_;
    glm::mat4 groundMatrix_{1.0f};
    unsigned writtenVersion_ = ~0u;
    unsigned facingVersion_ = ~0u;
    std::int64_t jumpFrame_ = -1;
    std::uint64_t steps_ = 0;
};

}  // namespace engine::kit
