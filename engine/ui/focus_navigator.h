#pragma once
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/behaviour.h"
#include "engine/scene/handle.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {

class Button;
class Slider;

// What the keys or a pad asked of the focus this frame. The interface knows no devices: the
// game turns its bindings (arrows, Tab, a pad's D-pad and stick, A, Enter) into these.
struct FocusInput {
    // The direction held now (x right, y up), one step per axis; auto-repeats while held.
    glm::ivec2 held{0};
    int tab = 0;           // +1 next, -1 previous, in reading order
    bool submit = false;   // press the focused element
    bool pointer = false;  // a pointer or a finger was used: hide the frame
    bool keys = false;     // a key or a pad button went down: show it
};

// Moves a focus between the pressable elements of the screen (buttons, and sliders, which
// left and right then move), presses the focused one, scrolls lists to keep it in view and
// draws a frame around it while the keys or a pad steer. Elements are found anew whenever a
// frame needs them (a step, Tab, the focus gone), so screens need not register them; a screen
// only declares its main button (Button::mainButton), where focus lands when the screen comes
// up. Each screen (scope) remembers its last focus, so closing a popup gives focus back to
// what opened it.
class FocusNavigator : public scene::Behaviour {
  public:
    // The object whose elements take the focus now (a popup's root); null: every screen
    // canvas. Empty function: null.
    std::function<scene::Object*()> scope;
    // False while the same keys steer something else (a course in play): no frame, no steps.
    std::function<bool()> active;
    // Seconds a held direction waits before it repeats, then between repeats (real time).
    float repeatDelay = 0.4f;
    float repeatEvery = 0.14f;
    // Seconds after a screen comes up in which presses are ignored: a jump key still being
    // mashed when a popup opens must not answer it.
    float settleTime = 0.35f;

    // One frame of input; call once a frame before LateUpdate. Real seconds since the last.
    void Tick(const FocusInput& input, float dt);

    scene::Object* focused() const { return focused_.Get(); }
    bool frameShown() const { return shown_ && focused_.Get() != nullptr; }
    // Focus an element (null: none) without showing the frame.
    void Focus(scene::Object* element);
    // The elements that can take the focus now, in reading order (top row first).
    std::vector<scene::Object*> Candidates() const;

    void Awake() override;
    void LateUpdate() override;

  private:
    void EnterScope(scene::Object* root);
    scene::Object* FirstFocus(const std::vector<scene::Object*>& candidates) const;
    // Whether Candidates() would hold `element`, with `root` the scope's root (null: every
    // screen canvas), without walking every element.
    bool IsCandidate(scene::Object& element, const scene::Object* root) const;
    void Move(glm::ivec2 direction, const std::vector<scene::Object*>& candidates);
    void Reveal(scene::Object& element);
    void PlaceFrame();

    scene::ObjectHandle focused_;
    scene::ObjectHandle scopeRoot_;
    bool scopeKnown_ = false;
    bool scopeWasNull_ = false;
    // The screens under the current one and their focus when they were left, by their root's
    // id (0: the whole screen), oldest first.
    std::vector<std::pair<std::uint64_t, scene::ObjectHandle>> stack_;
    glm::vec2 lastCenter_{0.0f};  // screen pixels of the last focus, to find a neighbour if it goes
    bool shown_ = false;
    glm::ivec2 lastHeld_{0};
    float heldFor_ = 0.0f;
    float nextRepeat_ = 0.0f;
    float sinceScope_ = 0.0f;
    scene::ObjectHandle frame_;
    std::vector<scene::Handle<RectTransform>> edges_;
};

// The rectangle an element covers on the screen, in pixels with y down.
Rect ScreenRectOf(const RectTransform& rect);

}  // namespace engine::ui
