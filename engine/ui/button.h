#pragma once
#include <functional>

#include "engine/scene/behaviour.h"
#include "engine/ui/pointer_handler.h"

namespace engine::ui {

// A pressable interface element. Pointer input and the scripted driver's `tap` both go
// through Press and Release; a release on the same element after a press is a click.
// Every pointer handler on the object (press feedback, sounds) hears the same press,
// release and click.
class Button : public scene::Behaviour, public PointerHandler {
  public:
    std::function<void()> onClick;
    bool interactable = true;
    // The screen's main button: the keys and a pad start on it when its screen comes up.
    bool mainButton = false;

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

    void HandlePointerDown(const PointerEvent& e) override;
    void HandlePointerUp(const PointerEvent& e) override;
    void HandlePointerClick(const PointerEvent& e) override;
    void OnDisable() override { pressed_ = false; }

  private:
    bool pressed_ = false;
};

}  // namespace engine::ui
