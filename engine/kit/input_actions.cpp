/*
 * Turns the state of keys, pads and virtual controls into movement, look and button answers. Small
 * helpers test whether a list of bindings has one held or just pressed, and the methods combine
 * those results. Movement and look take a single source in a fixed order, while a button counts
 * from whichever source reports it. Nothing is kept between calls, so the answers depend only on
 * the bindings and the input passed in.
 */
#include "engine/kit/input_actions.h"

#include <SDL.h>

namespace engine::kit {

namespace {
// An empty list gives false, so an action without bindings here simply never fires from keys.
bool Any(const input::Input& in, const std::vector<input::Key>& keys) {
    for (input::Key k : keys)
        if (in.GetKey(k)) return true;
    return false;
}
bool AnyDown(const input::Input& in, const std::vector<input::Key>& keys) {
    for (input::Key k : keys)
        if (in.GetKeyDown(k)) return true;
    return false;
}
bool AnyPad(const input::Input& in, const std::vector<input::PadButton>& buttons) {
    for (input::PadButton b : buttons)
        if (in.GetPadButton(b)) return true;
    return false;
}
bool AnyPadDown(const input::Input& in, const std::vector<input::PadButton>& buttons) {
    for (input::PadButton b : buttons)
        if (in.GetPadButtonDown(b)) return true;
    return false;
}
}  // namespace

InputActions InputActions::Defaults() {
    InputActions a;
    a.forward = {SDLK_w, SDLK_UP};
    a.back = {SDLK_s, SDLK_DOWN};
    a.left = {SDLK_a, SDLK_LEFT};
    a.right = {SDLK_d, SDLK_RIGHT};
    a.jump = {SDLK_SPACE};
    a.sprint = {SDLK_LSHIFT, SDLK_RSHIFT};
    a.crouch = {SDLK_LCTRL, SDLK_c};
    a.jumpPad = {input::PadButton::South};
    a.sprintPad = {input::PadButton::LeftStick};
    a.crouchPad = {input::PadButton::East};
    return a;
}

MoveInput InputActions::ReadMove(const input::Input& in) const {
    // Opposite keys cancel: left and right together give x = 0, and if y is 0 too, the sticks
    // below are consulted.
    glm::vec2 v((Any(in, right) ? 1.0f : 0.0f) - (Any(in, left) ? 1.0f : 0.0f),
                (Any(in, forward) ? 1.0f : 0.0f) - (Any(in, back) ? 1.0f : 0.0f));
    // Forward and right give (1, 1), length about 1.41, scaled to about (0.71, 0.71) so that
    // diagonals are no faster.
    if (v != glm::vec2(0.0f)) return {glm::length(v) > 1.0f ? glm::normalize(v) : v, false, false};
    // A pad's stick at rest leaves the virtual one its say (the course bot after a pad was used).
    if (gamepad && in.activeDevice() == input::Device::Gamepad)
        if (const input::Gamepad* pad = in.activeGamepad(); pad && pad->leftStick() != glm::vec2(0.0f))
            return {pad->leftStick(), true, false};
    // The virtual stick too (the driver, a course bot), held like a pad's.
    if (in.virtualLeftStick() != glm::vec2(0.0f)) return {in.virtualLeftStick(), true, false};
    return {};
}

LookInput InputActions::ReadLook(const input::Input& in) const {
    // The free pointer belongs to the interface; only a captured one looks around.
    const glm::vec2 d = in.pointerCaptureWanted() ? in.mouseDelta() : glm::vec2(0.0f);
    // Screen y grows downwards; looking up is positive.
    if (d != glm::vec2(0.0f)) return {glm::vec2(d.x, -d.y), LookKind::PointerPixels};
    // Unlike in ReadMove, a centred stick is returned as well, as a zero rate.
    if (gamepad && in.activeDevice() == input::Device::Gamepad)
        if (const input::Gamepad* pad = in.activeGamepad()) return {pad->rightStick(), LookKind::StickRate};
    return {};
}

bool InputActions::JumpPressed(const input::Input& in) const {
    // The pad button counts whichever device is active; only the gamepad switch turns it off.
    return AnyDown(in, jump) || in.GetButtonDown(input::VirtualButton::Jump) ||
           (gamepad && AnyPadDown(in, jumpPad));
}

bool InputActions::SprintHeld(const input::Input& in) const {
    return Any(in, sprint) || in.GetButton(input::VirtualButton::Sprint) ||
           (gamepad && AnyPad(in, sprintPad));
}

// True on the press alone, so a toggle flips once where SprintHeld would keep reporting.
bool InputActions::SprintPressed(const input::Input& in) const {
    return AnyDown(in, sprint) || in.GetButtonDown(input::VirtualButton::Sprint) ||
           (gamepad && AnyPadDown(in, sprintPad));
}

bool InputActions::CrouchHeld(const input::Input& in) const {
    return Any(in, crouch) || in.GetButton(input::VirtualButton::Crouch) ||
           (gamepad && AnyPad(in, crouchPad));
}

}  // namespace engine::kit
