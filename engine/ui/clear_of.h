#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/behaviour.h"
#include "engine/scene/handle.h"

namespace engine::ui {

class RectTransform;

// Keeps an element clear of others on the screen: where it stands as authored it stays,
// unless it would meet one of them that is shown (a screen made narrow by the interface
// scale), and then it moves down to `gap` under that one, or left to `gap` before it; the
// others are taken in order, each from where the last move left it. They may lie on another
// screen canvas: screen canvases all lay out in the same canvas units.
class ClearOf : public scene::Behaviour {
  public:
    enum class Away { Down, Left };
    std::vector<scene::Handle<RectTransform>> others;
    float gap = 0.0f;
    Away away = Away::Down;

    void Start() override;
    void LateUpdate() override;

  private:
    // What the last placing depended on: while it holds, the element stays where it was put.
    struct Seen {
        bool shown = false;
        glm::vec2 at{0.0f}, size{0.0f};
        bool operator==(const Seen&) const = default;
    };
    bool Unchanged();

    glm::vec2 rest_{0.0f};
    bool rested_ = false;
    bool placed_ = false;
    glm::vec2 placedAt_{0.0f};
    glm::vec2 screen_{0.0f};
    float scale_ = 0.0f;
    std::vector<Seen> seen_;
};

}  // namespace engine::ui
