#pragma once
#include "engine/scene/behaviour.h"

namespace engine::ui {

// Clips its children to its own rectangle (the viewport of a scroll view). Drawing and
// pointer input both stop at the edge. Screen canvases only; the rectangle must stay unrotated.
class Mask : public scene::Behaviour {};

}  // namespace engine::ui
