#include "engine/ui/vertical_layout.h"

#include "engine/scene/object.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {

void VerticalLayout::Arrange() {
    auto* self = object().GetBehaviour<RectTransform>();
    if (!self) return;
    float height = padding;
    int shown = 0;
    for (scene::Transform* c : transform().children()) {
        if (!c->object().activeSelf()) continue;
        if (auto* rt = c->object().GetBehaviour<RectTransform>()) {
            height += (shown++ > 0 ? spacing : 0.0f) + rt->sizeDelta.y;
        }
    }
    height += padding;
    // NOTE: the element's own height first, so the children below are placed in the final rectangle.
    if (fitHeight)
        self->sizeDelta.y = height - (self->anchorMax.y - self->anchorMin.y) * self->parentRect().size().y;
    const Rect r = self->rect();
    float y = r.max.y - padding;
    for (scene::Transform* c : transform().children()) {
        if (!c->object().activeSelf()) continue;
        auto* rt = c->object().GetBehaviour<RectTransform>();
        if (!rt) continue;
        // Anchored at the middle across and the parent's pivot up: offsets are then plain
        // y positions in the parent's own space.
        rt->anchorMin = rt->anchorMax = glm::vec2(0.5f, self->pivot.y);
        const float top = y;
        rt->SetAnchoredPosition({0.0f, top - (1.0f - rt->pivot.y) * rt->sizeDelta.y});
        y -= rt->sizeDelta.y + spacing;
    }
}

}  // namespace engine::ui
