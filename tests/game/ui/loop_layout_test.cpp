#include <gtest/gtest.h>

#include <string>

#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game/modes/elder_dragon_prefabs.h"
#include "game/ui/popup_base.h"
#include "tests/game/ui/loop_fixture.h"

namespace {

using engine::scene::Object;
namespace ui = engine::ui;

struct Box {
    glm::vec2 min, max;
};

Box BoxOf(const Object& o) {
    const auto c = o.GetBehaviour<ui::RectTransform>()->GetWorldCorners();
    Box b{glm::vec2(c[0]), glm::vec2(c[0])};
    for (const auto& p : c) {
        b.min = glm::min(b.min, glm::vec2(p));
        b.max = glm::max(b.max, glm::vec2(p));
    }
    return b;
}

bool Inside(const Box& inner, const Box& outer) {
    return inner.min.x >= outer.min.x - 0.5f && inner.min.y >= outer.min.y - 0.5f && inner.max.x <= outer.max.x + 0.5f &&
           inner.max.y <= outer.max.y + 0.5f;
}

// Every button of `o`'s subtree that is shown.
void Buttons(Object& o, std::vector<Object*>& out) {
    if (!o.activeSelf()) return;
    if (o.GetBehaviour<ui::Button>()) out.push_back(&o);
    for (auto* child : o.transform().children()) Buttons(child->object(), out);
}

class LoopLayoutTest : public testing_support::LoopTest, public ::testing::WithParamInterface<glm::vec2> {
protected:
    void TearDown() override {
        ui::Canvas::SetScreenSize({1920, 1080});
        LoopTest::TearDown();
    }
};

// Laptop 16:9, phone 20:9, tablet 4:3.
INSTANTIATE_TEST_SUITE_P(Screens, LoopLayoutTest,
                         ::testing::Values(glm::vec2(1280, 720), glm::vec2(2400, 1080), glm::vec2(2048, 1536)));

// Each window stays on screen whole, and every button it shows lies inside it.
TEST_P(LoopLayoutTest, EveryWindowAndItsButtonsStayOnScreen) {
    ui::Canvas::SetScreenSize(GetParam());
    Object* canvas = nullptr;
    Build([&canvas](Object* c) {
        canvas = c;
        namespace gui = game::ui;
        gui::LoopPrefabs::Win(c);
        gui::LoopPrefabs::Died(c);
        gui::LoopPrefabs::Reborn(c);
        gui::LoopPrefabs::Pause(c);
        gui::LoopPrefabs::RewardStart(c);
        gui::LoopPrefabs::Settings(c, true);
        gui::LoopPrefabs::Rate(c);
        game::modes::ElderDragonPrefabs::Victory(c, {});
    });
    const glm::vec2 size = canvas->GetBehaviour<ui::Canvas>()->size();
    const Box screen{{0.0f, 0.0f}, size};
    int windows = 0;
    for (auto* root : canvas->transform().children()) {
        auto* popup = root->object().GetBehaviour<game::ui::PopupBase>();
        if (!popup) continue;
        SCOPED_TRACE(root->object().name());
        popup->Show();
        Run(0.4);
        const Box window = BoxOf(*popup->PanelMain);
        EXPECT_TRUE(Inside(window, screen));
        std::vector<Object*> buttons;
        Buttons(*popup->PanelMain, buttons);
        EXPECT_GE(buttons.size(), 2u);
        for (Object* b : buttons) {
            const Box box = BoxOf(*b);
            // The close button sits on the window's corner, half out, but on screen.
            EXPECT_TRUE(b->name() == "OnClickExit" ? Inside(box, screen) : Inside(box, window)) << b->name();
        }
        popup->Exit();
        ++windows;
    }
    EXPECT_EQ(windows, 8);
}

}  // namespace
