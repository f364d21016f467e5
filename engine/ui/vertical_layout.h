#pragma once
#include "engine/scene/behaviour.h"

namespace engine::ui {

// Stacks the active children from the top down, each at its own height and centred across,
// with `spacing` between them and `padding` above the first and below the last. With
// `fitHeight` the element grows or shrinks to hold them (the content of a vertical list):
// give it a top pivot so it grows downwards.
class VerticalLayout : public scene::Behaviour {
  public:
    float spacing = 0.0f;
    float padding = 0.0f;
    bool fitHeight = false;

    void Arrange();
    void Awake() override { Arrange(); }
    void LateUpdate() override { Arrange(); }
};

}  // namespace engine::ui
