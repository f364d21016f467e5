/*
 * Checks the scrolling arithmetic on lists whose layout is known exactly, along both axes. Build
 * makes the canvas, view, content and items and keeps pointers to them in scroll and items; the
 * tests then call UIExtensions and read back the normalized position or an item's distance from
 * the middle of the view. A test that builds a second list destroys the first canvas beforehand.
 */
#include <gtest/gtest.h>

#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "game/ui/ui_extensions.h"
#include "tests/support/engine_fixture.h"

namespace {

using engine::scene::Object;
using game::ui::UIExtensions;
namespace ui = engine::ui;

// A list of `count` items of 100 units with gaps of 20 in a 500-unit view, along one axis.
class ScrollToCenterTest : public testing_support::EngineTest {
  protected:
    void Build(int axis, int count) {
        Object* canvas = world().CreateObject("Canvas");
        canvas->AddBehaviour<ui::RectTransform>();
        canvas->AddBehaviour<ui::Canvas>();
        Object* view = Node(canvas, "Scroll");
        Rt(view).Size(axis == 0 ? glm::vec2(500, 120) : glm::vec2(120, 500));
        scroll = view->AddBehaviour<ui::ScrollRect>();
        scroll->horizontal = axis == 0;
        scroll->vertical = axis == 1;
        Object* content = Node(view, "Content");
        // An item and its gap take 120 units, and one more gap closes the list: 20 items give 20 *
        // 120 + 20 = 2420.
        const float length = static_cast<float>(count) * 120.0f + 20.0f;
        if (axis == 0) {
            // Pinned to the view's left edge and growing to the right; the height of 0 means
            // exactly as tall as the view, since the anchors stretch it.
            Rt(content).Anchor({0, 0}, {0, 1}).Pivot({0, 0.5f}).Size({length, 0});
        } else {
            Rt(content).Anchor({0, 1}, {1, 1}).Pivot({0.5f, 1}).Size({0, length});
        }
        scroll->content = &Rt(content);
        // Pointers from an earlier Build belong to a list that has been destroyed.
        items.clear();
        for (int i = 0; i < count; ++i) {
            Object* item = Node(content, "Item");
            const float at = 20.0f + static_cast<float>(i) * 120.0f;
            if (axis == 0) {
                Rt(item).Anchor({0, 0.5f}).Pivot({0, 0.5f}).Size({100, 100}).At({at, 0});
            } else {
                // The y axis points up, so items further down the list get more negative
                // positions.
                Rt(item).Anchor({0.5f, 1}).Pivot({0.5f, 1}).Size({100, 100}).At({0, -at});
            }
            items.push_back(&Rt(item));
        }
    }
    Object* Node(Object* parent, const char* name) {
        Object* o = world().CreateObject(name, parent);
        o->AddBehaviour<ui::RectTransform>();
        return o;
    }
    static ui::RectTransform& Rt(Object* o) { return *o->GetBehaviour<ui::RectTransform>(); }
    float Offset(int axis, const ui::RectTransform* item) {
        // Item centre relative to the view's centre, in view units.
        const auto b = UIExtensions::TransformBoundsTo(item, *scroll->viewRect());
        return b.center[axis];
    }
    ui::ScrollRect* scroll = nullptr;
    std::vector<ui::RectTransform*> items;
};

TEST_F(ScrollToCenterTest, CentresAnItemAndStopsAtBothEnds) {
    for (int axis : {0, 1}) {
        SCOPED_TRACE(axis);
        Build(axis, 20);
        // Vertical lists start at the top, which is position 1.
        const float start = axis == 0 ? 0.0f : 1.0f;
        EXPECT_NEAR(scroll->normalizedPosition()[axis], start, 1e-4f);
        // Item 10 starts at 20 + 10 * 120 = 1220 and has its centre at 1270. Centring it takes
        // 1270 - 250 = 1020 of the 1920 units of travel, well away from both ends.
        UIExtensions::ScrollToCenter(*scroll, items[10], axis);
        EXPECT_NEAR(Offset(axis, items[10]), 0.0f, 0.05f);
        const float centred = scroll->normalizedPosition()[axis];
        // Already centred: unchanged.
        UIExtensions::ScrollToCenter(*scroll, items[10], axis);
        EXPECT_NEAR(scroll->normalizedPosition()[axis], centred, 1e-4f);
        // The first and last items cannot be centred: the list stops at its ends.
        UIExtensions::ScrollToCenter(*scroll, items.front(), axis);
        EXPECT_NEAR(scroll->normalizedPosition()[axis], axis == 0 ? 0.0f : 1.0f, 1e-4f);
        UIExtensions::ScrollToCenter(*scroll, items.back(), axis);
        EXPECT_NEAR(scroll->normalizedPosition()[axis], axis == 0 ? 1.0f : 0.0f, 1e-4f);
        world().Destroy(world().Find("Canvas"));
    }
}

TEST_F(ScrollToCenterTest, ShortContentStaysWhereItIs) {
    Build(0, 3);  // 380 units of content in a 500-unit view
    const glm::vec3 before = scroll->content->transform().localPosition();
    UIExtensions::ScrollToCenter(*scroll, items[2], 0);
    EXPECT_EQ(scroll->content->transform().localPosition(), before);
    // The travel would be 380 - 500 = -120, so the function has to return 0 instead of dividing by
    // it.
    EXPECT_FLOAT_EQ(UIExtensions::NormalizeScrollDistance(*scroll, 0, 100.0f), 0.0f);
    // No target: an empty box at the origin.
    const auto none = UIExtensions::TransformBoundsTo(nullptr, *scroll->viewRect());
    EXPECT_EQ(none.center, glm::vec3(0.0f));
    EXPECT_EQ(none.size, glm::vec3(0.0f));
}

TEST_F(ScrollToCenterTest, NormalisesDistancesByTheRoomToScroll) {
    Build(0, 20);  // 2420 of content, 500 of view: 1920 units of travel
    // 192 / 1920 = 0.1.
    EXPECT_NEAR(UIExtensions::NormalizeScrollDistance(*scroll, 0, 192.0f), 0.1f, 1e-4f);
}

}  // namespace
