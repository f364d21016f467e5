/*
 * Turns presses, releases and taps into pointer events sent to the button's object, whose handlers
 * set pressed_ and run onClick.
 */
#include "engine/ui/button.h"

#include "engine/scene/handle.h"
#include "engine/scene/object.h"

namespace engine::ui {

void Button::OnClick() {
    if (onClick) onClick();
}

void Button::HandlePointerDown(const PointerEvent&) {
    if (!CanPress()) return;
    pressed_ = true;
    OnPointerDown();
}

void Button::HandlePointerUp(const PointerEvent&) {
    if (!pressed_) return;
    pressed_ = false;
    OnPointerUp();
}

void Button::HandlePointerClick(const PointerEvent&) {
    if (CanPress()) OnClick();
}

void Button::Press() {
    if (!CanPress()) return;
    Dispatch(object(), PointerPhase::Down, PointerEvent{});
}

void Button::Release(bool inside) {
    if (!pressed_) return;
    // The release may close the popup that holds this button; keep a handle, not `this`.
    scene::Handle<Button> self(this);
    // Fetched before the release goes out, because object() cannot be called once the button is
    // gone.
    scene::Object& o = object();
    Dispatch(o, PointerPhase::Up, PointerEvent{});
    // Tested again after the release, which may have destroyed or disabled the button.
    if (inside && self && self->CanPress()) Dispatch(o, PointerPhase::Click, PointerEvent{});
}

void Button::Tap() {
    Press();
    Release(true);
}

}  // namespace engine::ui
