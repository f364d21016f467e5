/*
 * Turns fingers on the screen into the virtual sticks and buttons of Input. Live controls register
 * in one shared list, and the first of them to update in a frame hands new fingers out to all of
 * them. A control then follows its finger by id until it lifts, the control is disabled or a
 * gamepad takes over, when Released resets what it had been feeding. Claims are also stored in
 * Input under the control's key, so a finger has one owner at a time.
 */
#include "engine/input/touch_controls.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/scene/object.h"

namespace engine::input {

namespace {
std::vector<TouchControl*>& Controls() {
    static std::vector<TouchControl*> controls;
    return controls;
}
// Starts at 1 because an owner of 0 means that nobody holds the finger.
std::uint64_t gNextKey = 1;
// The input and frame whose new fingers were handed out last.
const Input* gHandedOutInput = nullptr;
std::uint64_t gHandedOutFrame = 0;

bool InArea(glm::vec4 area, glm::vec2 p, glm::vec2 size) {
    // The floor of 1 avoids dividing by a zero screen size. At 1280 by 720, pixel (320, 540)
    // becomes (0.25, 0.75).
    const glm::vec2 f = p / glm::max(size, glm::vec2(1.0f));
    return f.x >= area.x && f.x <= area.z && f.y >= area.y && f.y <= area.w;
}
}  // namespace

TouchControl::TouchControl() : key_(gNextKey++) {
    Controls().push_back(this);
}

TouchControl::~TouchControl() {
    std::erase(Controls(), this);
}

void TouchControl::HandOutFingers(Input& input) {
    std::vector<TouchControl*> active;
    for (TouchControl* c : Controls())
        if (c->isActiveAndEnabled()) active.push_back(c);
    std::stable_sort(active.begin(), active.end(),
                     [](const TouchControl* a, const TouchControl* b) { return a->priority > b->priority; });
    for (const Pointer& p : input.pointers()) {
        if (!p.pressedThisFrame || !input.IsFinger(p) || input.PointerOwner(p.id) != 0) continue;
        // A control that already has a finger is passed over, so a second touch can go to a
        // lower-priority control in the same place.
        for (TouchControl* c : active)
            if (c->finger_ < 0 && c->Wants(p.position, input.screenSize())) {
                c->finger_ = p.id;
                input.SetPointerOwner(p.id, c->key_);
                break;
            }
    }
}

void TouchControl::Update() {
    if (!Input::Exists()) return;
    Input& input = Input::Get();
    // Hidden while a gamepad is in use; a touch brings the controls back.
    if (!input.touchOverlayVisible()) {
        OnDisable();
        return;
    }
    // Both are compared because a new Input counts frames from 0 again and could repeat the last
    // number.
    if (gHandedOutInput != &input || gHandedOutFrame != input.frame()) {
        gHandedOutInput = &input;
        gHandedOutFrame = input.frame();
        HandOutFingers(input);
    }
    const Pointer* finger = finger_ >= 0 ? input.FindPointer(finger_) : nullptr;
    if (finger && input.PointerOwner(finger->id) != key_ && !finger->releasedThisFrame) finger = nullptr;
    if (!finger || !finger->down) {
        if (finger_ >= 0) {
            // A tap quicker than a frame lands and lifts between two frames: it still counts
            // (the jump button's press shows this frame; the button is up again after it).
            if (finger && finger->pressedThisFrame) Track(finger, input);
            input.SetPointerOwner(finger_, 0);
            finger_ = -1;
            Released(input);
        }
        Track(nullptr, input);
        return;
    }
    Track(finger, input);
}

void TouchControl::OnDisable() {
    if (finger_ < 0 || !Input::Exists()) return;
    Input& input = Input::Get();
    input.SetPointerOwner(finger_, 0);
    finger_ = -1;
    Released(input);
}

// ---------------------------------------------------------------- stick

bool TouchStick::Wants(glm::vec2 screen, glm::vec2 size) const {
    return InArea(area, screen, size);
}

void TouchStick::Track(const Pointer* finger, Input& input) {
    if (!finger) return;
    const float r = std::max(1.0f, radius * input.screenSize().y);
    if (!held_) {
        held_ = true;
        base_ = fixedBase ? fixedBasePixels : finger->position;
    }
    glm::vec2 d = finger->position - base_;
    const float len = glm::length(d);
    if (len > r && dragging) {
        // Moves the base just far enough to leave the finger on the rim: with r 80 and the finger
        // 100 away, it moves 20.
        base_ += d * (1.0f - r / len);
        d = finger->position - base_;
    }
    glm::vec2 v = d / r;
    if (glm::length(v) > 1.0f) v = glm::normalize(v);
    v.y = -v.y;  // screen y grows downwards, the stick's forward is up
    if (dpad) {
        // Eight directions, none inside a small dead zone.
        if (glm::length(v) < 0.25f) {
            v = glm::vec2(0.0f);
        } else {
            const float step = 3.14159265f / 4.0f;
            // Rounds the angle to a multiple of 45 degrees, then each component to -1, 0 or 1:
            // (0.6, 0.5) is at about 40 degrees and becomes (1, 1), which is longer than 1.
            const float a = std::round(std::atan2(v.y, v.x) / step) * step;
            v = glm::vec2(std::round(std::cos(a)), std::round(std::sin(a)));
        }
    }
    value_ = v;
    input.SetLeftStick(v);
}

void TouchStick::Released(Input& input) {
    held_ = false;
    value_ = glm::vec2(0.0f);
    // Input keeps the last stick value between frames, so without this zero the stick would stay
    // pushed.
    input.SetLeftStick(glm::vec2(0.0f));
}

// ---------------------------------------------------------------- button

bool TouchButton::Wants(glm::vec2 screen, glm::vec2 size) const {
    const glm::vec2 c = centre * size;
    return glm::distance(screen, c) <= radius * size.y;
}

void TouchButton::Track(const Pointer* finger, Input& input) {
    // The press is sent once, and sliding off the button does not end it; lifting the finger does.
    if (!finger || held_) return;
    held_ = true;
    input.SetButton(button, true);
}

void TouchButton::Released(Input& input) {
    held_ = false;
    input.SetButton(button, false);
}

// ---------------------------------------------------------------- look

bool TouchLook::Wants(glm::vec2 screen, glm::vec2 size) const {
    return InArea(area, screen, size);
}

void TouchLook::Track(const Pointer* finger, Input& input) {
    if (!finger) return;
    // On a screen 720 pixels high, with a gain of 4, a drag of 72 pixels gives 0.4; a finger at
    // rest gives zero.
    glm::vec2 d = finger->delta / std::max(1.0f, input.screenSize().y) * gain;
    d.y = -d.y;  // dragging up looks up
    input.SetRightStick(d);
    input.SetRightStickIsDrag(true);
}

void TouchLook::Released(Input& input) {
    input.SetRightStick(glm::vec2(0.0f));
    input.SetRightStickIsDrag(false);
}

void TouchOverlay::Update() {
    scene::Object* r = root.Get();
    if (!r || !Input::Exists()) return;
    const bool visible = Input::Get().touchOverlayVisible();
    if (r->activeSelf() != visible) r->SetActive(visible);
}

}  // namespace engine::input
