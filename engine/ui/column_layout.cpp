#include "engine/ui/column_layout.h"

#include "engine/scene/object.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {

void ColumnLayout::Arrange() {
    glm::vec2 at = origin;
    bool columnEmpty = true;
    for (const auto& handle : items) {
        RectTransform* rt = handle.Get();
        if (!rt || !rt->object().activeSelf()) continue;
        const float height = rt->parentRect().size().y;
        // The first item of a column stays in it, however short the screen.
        if (!columnEmpty && height + at.y - rt->sizeDelta.y - below < bottom) {
            at = {at.x + columnStep, origin.y};
        }
        columnEmpty = false;
        rt->anchorMin = rt->anchorMax = glm::vec2(0.0f, 1.0f);
        rt->pivot = glm::vec2(0.0f, 1.0f);
        rt->SetAnchoredPosition(at);
        at.y -= step;
    }
}

}  // namespace engine::ui
