#include "engine/ui/column_layout.h"

#include "engine/scene/object.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {

void ColumnLayout::Arrange() {
    glm::vec2 at = origin;
    bool columnEmpty = true, firstColumn = true;
    for (const auto& handle : items) {
        RectTransform* rt = handle.Get();
        if (!rt || !rt->object().activeSelf()) continue;
        const float height = rt->parentRect().size().y;
        // A later column's first item stays in it, however short the screen; the first column
        // may have no room at all (something sits at its foot), and its first item moves on too.
        if ((firstColumn || !columnEmpty) && height + at.y - rt->sizeDelta.y - below < bottom) {
            at = {at.x + columnStep, origin.y};
            firstColumn = false;
        }
        columnEmpty = false;
        rt->anchorMin = rt->anchorMax = glm::vec2(side, 1.0f);
        rt->pivot = glm::vec2(side, 1.0f);
        rt->SetAnchoredPosition(at);
        at.y -= step;
    }
}

}  // namespace engine::ui
