#pragma once
#include <glm/glm.hpp>

namespace engine::ui {
class RectTransform;
class ScrollRect;
}  // namespace engine::ui

namespace game::ui {

// An axis-aligned box by centre and size.
struct Bounds {
    glm::vec3 center{0.0f};
    glm::vec3 size{0.0f};
};

// Scroll-view helpers (the course map centres the current course with them).
class UIExtensions {
  public:
    // Scrolls so that `target` stands in the middle of the view along the axis (0 horizontal,
    // 1 vertical), stopping at either end. Content no longer than the view is left where it is.
    static void ScrollToCenter(engine::ui::ScrollRect& scrollRect, const engine::ui::RectTransform* target,
                               int axis = 0);
    // The box of `source` in the local space of `target`; an empty box at the origin for no source.
    static Bounds TransformBoundsTo(const engine::ui::RectTransform* source,
                                    const engine::ui::RectTransform& target);
    // A distance in view units as a change of the normalised position; 0 when the content is
    // no longer than the view (there is nothing to scroll).
    static float NormalizeScrollDistance(engine::ui::ScrollRect& scrollRect, int axis, float distance);
};

}  // namespace game::ui
