#pragma once
#include <glm/glm.hpp>

namespace engine::scene {
class Object;
}

namespace engine::ui {

// One pointer (a finger, or the mouse acting as one) as an interface element sees it.
struct PointerEvent {
    int pointerId = 0;
    glm::vec2 screen{0.0f};       // pixels, origin top-left
    glm::vec2 canvas{0.0f};       // canvas units of the canvas that was hit, origin bottom-left
    glm::vec2 delta{0.0f};        // canvas units moved since the last event of this pointer
    glm::vec2 pressCanvas{0.0f};  // where this pointer went down, canvas units
};

// Implemented by behaviours that react to pointers. Every enabled handler on the element's
// object hears the element's events, so press feedback can sit beside a button's action.
class PointerHandler {
  public:
    virtual ~PointerHandler() = default;
    virtual void HandlePointerDown(const PointerEvent&) {}
    virtual void HandlePointerUp(const PointerEvent&) {}
    virtual void HandlePointerClick(const PointerEvent&) {}
    // Drags go to the nearest element up the tree that wants them (scroll views, sliders).
    virtual bool WantsDrag() const { return false; }
    virtual void HandleBeginDrag(const PointerEvent&) {}
    virtual void HandleDrag(const PointerEvent&) {}
    virtual void HandleEndDrag(const PointerEvent&) {}
};

enum class PointerPhase { Down, Up, Click, BeginDrag, Drag, EndDrag };

// Sends one event to every enabled handler on the object; false when it has none.
bool Dispatch(scene::Object& object, PointerPhase phase, const PointerEvent& event);
bool HasHandler(const scene::Object& object);

}  // namespace engine::ui
