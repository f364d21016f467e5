#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/mask.h"
#include "engine/ui/rect_transform.h"

namespace testing_support {

// Where an interface element lies on its canvas, for layout checks.
struct Box {
    glm::vec2 min, max;
};

inline Box BoxOf(const engine::scene::Object& o) {
    const auto c = o.GetBehaviour<engine::ui::RectTransform>()->GetWorldCorners();
    Box b{glm::vec2(c[0]), glm::vec2(c[0])};
    for (const auto& p : c) {
        b.min = glm::min(b.min, glm::vec2(p));
        b.max = glm::max(b.max, glm::vec2(p));
    }
    return b;
}

inline bool Inside(const Box& inner, const Box& outer) {
    return inner.min.x >= outer.min.x - 0.5f && inner.min.y >= outer.min.y - 0.5f &&
           inner.max.x <= outer.max.x + 0.5f && inner.max.y <= outer.max.y + 0.5f;
}

// Every button of `o`'s subtree that is shown, and the scroll views' viewports; what a
// viewport holds is clipped to it and scrolls, so it is not looked into.
inline void Buttons(engine::scene::Object& o, std::vector<engine::scene::Object*>& out) {
    if (!o.activeSelf()) return;
    if (o.GetBehaviour<engine::ui::Button>() || o.GetBehaviour<engine::ui::Mask>()) out.push_back(&o);
    if (o.GetBehaviour<engine::ui::Mask>()) return;
    for (auto* child : o.transform().children()) Buttons(child->object(), out);
}

}  // namespace testing_support
