#pragma once
#include <functional>

#include "engine/scene/behaviour.h"

namespace engine::ui {

// A pressable interface element. Pointer input and the scripted driver's `tap` both go
// through Press and Release; a release on the same element after a press is a click.
class Button : public scene::Behaviour {
public:
    std::function<void()> onClick;
    bool interactable = true;

    // Can be pressed right now: interactable, enabled and its object active.
    bool CanPress() const { return interactable && isActiveAndEnabled(); }

    virtual void OnPointerDown() {}
    virtual void OnPointerUp() {}
    virtual void OnClick();

    void Press();
    void Release(bool inside = true);
    // Press and release in one go, as a quick tap does.
    void Tap();
    bool pressed() const { return pressed_; }

private:
    bool pressed_ = false;
};

}  // namespace engine::ui
