#include "engine/ui/horizontal_layout.h"

#include <vector>

#include "engine/scene/object.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {

void HorizontalLayout::Arrange() {
    const auto* self = object().GetBehaviour<RectTransform>();
    if (!self) return;
    std::vector<RectTransform*> items;
    float total = 0.0f;
    for (scene::Transform* c : transform().children()) {
        if (!c->object().activeSelf()) continue;
        auto* rt = c->object().GetBehaviour<RectTransform>();
        if (!rt) continue;
        if (!items.empty()) total += spacing;
        total += rt->sizeDelta.x;
        items.push_back(rt);
    }
    const Rect r = self->rect();
    float x = align == Align::Left    ? r.min.x
              : align == Align::Right ? r.max.x - total
                                      : r.center().x - total * 0.5f;
    for (RectTransform* rt : items) {
        // Anchored at the parent's pivot across and its middle up: offsets below are then
        // plain x positions in the parent's own space, and the child sits centred in height.
        rt->anchorMin = rt->anchorMax = glm::vec2(self->pivot.x, 0.5f);
        const float pivotX = x + rt->pivot.x * rt->sizeDelta.x;
        rt->SetAnchoredPosition({pivotX, 0.0f});
        x += rt->sizeDelta.x + spacing;
    }
}

}  // namespace engine::ui
