/*
 * Scrolls a view so that an element comes as near its centre as the ends allow. Content and
 * element are measured in the view's own space, the distance between the centres becomes a
 * fraction of the scrollable room, and that fraction shifts the normalized position.
 */
#include "game/ui/ui_extensions.h"

#include <algorithm>
#include <limits>

#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"

namespace game::ui {

Bounds UIExtensions::TransformBoundsTo(const engine::ui::RectTransform* source,
                                       const engine::ui::RectTransform& target) {
    if (!source) return {};
    // Starts inside out, so the first corner sets both ends.
    glm::vec3 lo(std::numeric_limits<float>::max()), hi(-std::numeric_limits<float>::max());
    for (const glm::vec3& corner : source->GetWorldCorners()) {
        const glm::vec3 p = target.CanvasToLocalPoint(corner);
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    return {(lo + hi) * 0.5f, hi - lo};
}

float UIExtensions::NormalizeScrollDistance(engine::ui::ScrollRect& scrollRect, int axis, float distance) {
    const engine::ui::RectTransform* view = scrollRect.viewRect();
    if (!view) return 0.0f;
    const engine::ui::Rect viewRect = view->rect();
    const Bounds content = TransformBoundsTo(scrollRect.content.Get(), *view);
    // Content 1000 long in a view of 400 leaves 600 of room, so a distance of 150 gives 0.25. No
    // room gives 0, which also avoids dividing by zero.
    const float room = content.size[axis] - viewRect.size()[axis];
    if (room <= 0.0f) return 0.0f;
    return distance / room;
}

void UIExtensions::ScrollToCenter(engine::ui::ScrollRect& scrollRect, const engine::ui::RectTransform* target,
                                  int axis) {
    // Anything but 1 counts as horizontal, which keeps the indexing below in range.
    axis = axis == 1 ? 1 : 0;
    const engine::ui::RectTransform* view = scrollRect.viewRect();
    if (!view) return;
    const engine::ui::Rect viewRect = view->rect();
    const Bounds content = TransformBoundsTo(scrollRect.content.Get(), *view);
    if (content.size[axis] - viewRect.size()[axis] <= 0.0f) return;  // nothing to scroll: stay put
    const Bounds element = TransformBoundsTo(target, *view);
    const float offset = viewRect.center()[axis] - element.center[axis];
    const float change = NormalizeScrollDistance(scrollRect, axis, offset);
    glm::vec2 position = scrollRect.normalizedPosition();
    // An element 150 beyond the centre gives an offset of -150 and, with 600 of room, a change of
    // -0.25, so 0.5 becomes 0.75. The clamp stops an element near an end from pulling the content
    // past it.
    position[axis] = std::clamp(position[axis] - change, 0.0f, 1.0f);
    if (axis == 0) {
        scrollRect.SetHorizontalNormalizedPosition(position[0]);
    } else {
        scrollRect.SetVerticalNormalizedPosition(position[1]);
    }
}

}  // namespace game::ui
