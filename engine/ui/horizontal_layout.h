#pragma once
#include "engine/scene/behaviour.h"

namespace engine::ui {

// Lines up the active children left to right, each at its own width, with `spacing` between
// them, aligned inside this element. Hidden children leave no gap (a notice with one button
// shows it centred).
class HorizontalLayout : public scene::Behaviour {
  public:
    enum class Align { Left, Center, Right };
    float spacing = 0.0f;
    Align align = Align::Center;

    void Arrange();
    void Awake() override { Arrange(); }
    void LateUpdate() override { Arrange(); }
};

}  // namespace engine::ui
