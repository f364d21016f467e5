#pragma once
#include <cstdint>

#include <glm/glm.hpp>

#include "engine/input/input.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/handle.h"

namespace engine::input {

// A control on the touch screen. Each frame, before any control reads its fingers, new
// fingers are handed out once: each goes to the control of highest priority that wants it
// (the jump button before the look area that surrounds it). Areas are in fractions of the
// screen (x of its width, y of its height, origin top-left); sizes in fractions of its height.
class TouchControl : public scene::Behaviour {
  public:
    TouchControl();
    ~TouchControl() override;
    int priority = 0;

    void Update() override;
    void OnDisable() override;

  protected:
    // Whether a finger going down at `screen` (pixels) belongs to this control.
    virtual bool Wants(glm::vec2 screen, glm::vec2 screenSize) const = 0;
    // Called every frame with the finger it owns, or null.
    virtual void Track(const Pointer* finger, Input& input) = 0;
    virtual void Released(Input& /*input*/) {}

  private:
    static void HandOutFingers(Input& input);
    std::uint64_t key_;
    int finger_ = -1;
};

// A virtual stick feeding the left stick of Input. Its base appears where the finger lands
// inside its area; with dragging on, the base follows a finger pulled beyond its radius.
// The D-pad mode snaps the value to the eight directions of a pad.
class TouchStick : public TouchControl {
  public:
    glm::vec4 area{0.0f, 0.35f, 0.45f, 1.0f};  // x0, y0, x1, y1
    float radius = 0.11f;
    bool dragging = false;
    bool dpad = false;
    // A pad drawn in a fixed place: the base is there (pixels), not where the finger lands.
    bool fixedBase = false;
    glm::vec2 fixedBasePixels{0.0f};

    bool held() const { return held_; }
    glm::vec2 base() const { return base_; }  // pixels
    glm::vec2 value() const { return value_; }

  protected:
    bool Wants(glm::vec2 screen, glm::vec2 size) const override;
    void Track(const Pointer* finger, Input& input) override;
    void Released(Input& input) override;

  private:
    bool held_ = false;
    glm::vec2 base_{0.0f};
    glm::vec2 value_{0.0f};
};

// A round on-screen button holding a virtual button while a finger is on it.
class TouchButton : public TouchControl {
  public:
    TouchButton() { priority = 10; }
    glm::vec2 centre{0.88f, 0.78f};
    float radius = 0.09f;
    VirtualButton button = VirtualButton::Jump;
    bool held() const { return held_; }

  protected:
    bool Wants(glm::vec2 screen, glm::vec2 size) const override;
    void Track(const Pointer* finger, Input& input) override;
    void Released(Input& input) override;

  private:
    bool held_ = false;
};

// Looking by dragging on the free part of the screen: each frame the finger's movement goes
// to the virtual right stick, `gain` stick units per screen height.
class TouchLook : public TouchControl {
  public:
    TouchLook() { priority = -10; }
    glm::vec4 area{0.45f, 0.0f, 1.0f, 1.0f};
    float gain = 4.0f;

  protected:
    bool Wants(glm::vec2 screen, glm::vec2 size) const override;
    void Track(const Pointer* finger, Input& input) override;
    void Released(Input& input) override;
};

// Shows the on-screen controls' root while touch is in use and hides it while a gamepad is
// (put it on an object other than the root it toggles).
class TouchOverlay : public scene::Behaviour {
  public:
    scene::ObjectHandle root;
    void Update() override;
};

}  // namespace engine::input
