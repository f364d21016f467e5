#pragma once
#include <glm/glm.hpp>

#include "engine/scene/behaviour.h"
#include "engine/scene/handle.h"

namespace engine::ui {

class RectTransform;

// Keeps an element clear of another on the same canvas: where it stands as authored it stays,
// unless the two would meet (a screen made narrow by the interface scale), and then it moves
// down to `gap` under the other one, or left to `gap` before it. The other may lie on another
// screen canvas: both lay out in the same canvas units.
class ClearOf : public scene::Behaviour {
  public:
    enum class Away { Down, Left };
    scene::Handle<RectTransform> other;
    float gap = 0.0f;
    Away away = Away::Down;

    void Start() override;
    void LateUpdate() override;

  private:
    glm::vec2 rest_{0.0f};
    bool rested_ = false;
};

}  // namespace engine::ui
