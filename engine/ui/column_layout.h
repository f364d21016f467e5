#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/behaviour.h"
#include "engine/scene/handle.h"

namespace engine::ui {

class RectTransform;

// Places its items, in order, in a column from `origin` (from the top-left corner of their
// parent's rectangle, or the top-right one with `side` 1) downwards, `step` apart, and starts a
// new column `columnStep` across (negative: leftwards) when the next would reach lower than
// `bottom` above the parent's bottom: a column of
// buttons that wraps on a screen too short to hold it. A later column's first item stays in it
// however short the screen. The items keep their own parent (and so their names' paths);
// hidden ones take no place.
class ColumnLayout : public scene::Behaviour {
  public:
    std::vector<scene::Handle<RectTransform>> items;
    glm::vec2 origin{0.0f};
    float side = 0.0f;
    float step = 100.0f;
    float columnStep = 100.0f;
    float bottom = 0.0f;
    // How far below its rectangle each item reaches (a caption under a button).
    float below = 0.0f;

    void Arrange();
    void Start() override { Arrange(); }
    void LateUpdate() override { Arrange(); }
};

}  // namespace engine::ui
