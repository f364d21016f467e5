#include "engine/ui/button.h"

namespace engine::ui {

void Button::OnClick() {
    if (onClick) onClick();
}

void Button::Press() {
    if (!CanPress()) return;
    pressed_ = true;
    OnPointerDown();
}

void Button::Release(bool inside) {
    if (!pressed_) return;
    pressed_ = false;
    OnPointerUp();
    if (inside && CanPress()) OnClick();
}

void Button::Tap() {
    Press();
    Release(true);
}

}  // namespace engine::ui
