#pragma once
// The movement envelope of the player character. Course design and the course tools rely on
// these numbers: a gap the envelope says is clearable must stay clearable, one it says is
// not must stay out of reach. Distances are in blocks (1 unit), times in seconds.
namespace engine::kit::envelope {

inline constexpr float kWalkSpeed = 4.3f;
inline constexpr float kSprintSpeed = 5.6f;
inline constexpr float kCrouchSpeed = 2.0f;

inline constexpr float kGravity = 25.0f;                         // units/s^2, while airborne
inline constexpr float kJumpApex = 1.25f;                        // feet above the take-off height
inline constexpr float kJumpSpeed = 7.9056942f;                  // sqrt(2 * kGravity * kJumpApex)
inline constexpr float kMaxFallSpeed = 40.0f;                    // terminal speed; sweeps keep it tunnel-free
inline constexpr float kAirTime = 2.0f * kJumpSpeed / kGravity;  // flat take-off to flat landing

// Forgiveness: a jump shortly after running off an edge still counts, and a jump pressed
// shortly before landing fires on landing.
inline constexpr float kCoyoteTime = 0.1f;
inline constexpr float kJumpBufferTime = 0.12f;

// Response: full speed in under 0.1 s on the ground, half that grip in the air.
inline constexpr float kGroundAcceleration = 60.0f;
inline constexpr float kAirAcceleration = 30.0f;

// Body. The feet are the object's position; the capsule stands on them.
inline constexpr float kRadius = 0.3f;
inline constexpr float kHeight = 1.8f;
inline constexpr float kCrouchHeight = 1.2f;
inline constexpr float kEyeHeight = 1.62f;
inline constexpr float kCrouchEyeHeight = 1.05f;
inline constexpr float kStepOffset = 0.3f;      // highest step walked up without jumping
inline constexpr float kAirStepOffset = 0.15f;  // ledge lip forgiven when landing
inline constexpr float kSlopeLimitDegrees = 50.0f;
inline constexpr float kSkinWidth = 0.01f;

// A stick pushed this far from the centre sprints.
inline constexpr float kStickSprintThreshold = 0.9f;

// What the numbers above promise, measured edge to edge between blocks of equal height,
// with a run-up: a walking jump clears 2 blocks; a sprinting jump taken up to half a block
// before the edge clears 3; a sprinting jump from the very edge (using the grace) clears 4;
// 5 is out of reach. A jump reaches a block 1 higher than the take-off.
inline constexpr int kWalkGapBlocks = 2;
inline constexpr int kSprintGapBlocks = 3;
inline constexpr int kSprintEdgeGapBlocks = 4;
inline constexpr int kJumpUpBlocks = 1;

static_assert(kJumpSpeed * kJumpSpeed / (2.0f * kGravity) > kJumpApex - 0.001f &&
                  kJumpSpeed * kJumpSpeed / (2.0f * kGravity) < kJumpApex + 0.001f,
              "jump speed and gravity must give the apex");
static_assert(kJumpApex > kJumpUpBlocks + 0.1f, "a jump must clear one block with room to spare");

}  // namespace engine::kit::envelope
