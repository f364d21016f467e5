#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "engine/input/input.h"

namespace engine::kit {

// One input step's movement: a 2D value (x right, y forward) and whether it came from an
// analog stick, where pushing to the edge sprints.
struct MoveInput {
    glm::vec2 value{0.0f};
    bool analog = false;
    bool sprint = false;  // a sprint command besides the kit's own bindings
};

// How a look value is measured: pointer pixels, a touch drag (virtual right stick units
// this frame), or a stick held over time (a rate).
enum class LookKind { PointerPixels, TouchDrag, StickRate };
struct LookInput {
    glm::vec2 value{0.0f};  // x turns right, y looks up
    LookKind kind = LookKind::PointerPixels;
};

// The kit's own input actions: keys, pointer and gamepad bindings for move, look, jump,
// sprint and crouch. The virtual buttons (on-screen jump, the driver) count as well.
struct InputActions {
    std::vector<input::Key> forward, back, left, right, jump, sprint, crouch;
    std::vector<input::PadButton> jumpPad, sprintPad, crouchPad;
    bool gamepad = true;

    static InputActions Defaults();

    // Keys first; with no key held, the active gamepad's left stick, then the virtual one.
    MoveInput ReadMove(const input::Input& in) const;
    // Pointer movement while the pointer is captured; with none, the active gamepad's right stick.
    LookInput ReadLook(const input::Input& in) const;
    bool JumpPressed(const input::Input& in) const;
    bool SprintHeld(const input::Input& in) const;
    bool SprintPressed(const input::Input& in) const;  // went down this frame
    bool CrouchHeld(const input::Input& in) const;
};

}  // namespace engine::kit
