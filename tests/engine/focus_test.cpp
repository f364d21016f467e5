#include <gtest/gtest.h>

#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/focus_navigator.h"
#include "engine/ui/image.h"
#include "engine/ui/mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/slider.h"
#include "tests/support/engine_fixture.h"

namespace {

using engine::scene::Object;
namespace ui = engine::ui;

constexpr float kFrame = 1.0f / 60.0f;

// A screen of two rows of three buttons (the middle of the bottom row is the main one) and a
// popup of two buttons over it, shown on demand.
class FocusTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        canvas = world().CreateObject("Canvas");
        canvas->AddBehaviour<ui::RectTransform>();
        canvas->AddBehaviour<ui::Canvas>();
        for (int row = 0; row < 2; ++row)
            for (int col = 0; col < 3; ++col)
                grid[row][col] =
                    Button(canvas, "B" + std::to_string(row) + std::to_string(col),
                           {static_cast<float>(col - 1) * 300.0f, static_cast<float>(row == 0 ? 200 : -200)});
        grid[1][1]->GetBehaviour<ui::Button>()->mainButton = true;
        popup = world().CreateObject("Popup", canvas);
        popup->AddBehaviour<ui::RectTransform>()->Stretch();
        cancel = Button(popup, "Cancel", {-200.0f, 0.0f});
        ok = Button(popup, "Ok", {200.0f, 0.0f});
        ok->GetBehaviour<ui::Button>()->mainButton = true;
        popup->SetActive(false);
        nav = world().CreateObject("Focus")->AddBehaviour<ui::FocusNavigator>();
        nav->scope = [this]() -> Object* { return popup->activeInHierarchy() ? popup : nullptr; };
    }
    Object* Button(Object* parent, const std::string& name, glm::vec2 at) {
        Object* o = world().CreateObject(name, parent);
        o->AddBehaviour<ui::RectTransform>()->Size({200.0f, 120.0f}).At(at);
        o->AddBehaviour<ui::Image>();
        o->AddBehaviour<ui::Button>()->onClick = [this, name] { clicked += name + " "; };
        return o;
    }
    // One frame of input (a held direction counts as newly pressed when it changes).
    void Tick(ui::FocusInput in = {}) {
        nav->Tick(in, kFrame);
        Frames(1);
    }
    void Press(glm::ivec2 dir) {
        Tick({dir, 0, false, false, true});
        Tick();
    }
    void Wait(float seconds) {
        for (float t = 0.0f; t < seconds; t += kFrame) Tick();
    }

    Object* canvas = nullptr;
    Object* grid[2][3] = {};
    Object* popup = nullptr;
    Object* cancel = nullptr;
    Object* ok = nullptr;
    ui::FocusNavigator* nav = nullptr;
    std::string clicked;
};

TEST_F(FocusTest, StartsOnTheMainButtonMovesByDirectionAndTabAndPresses) {
    Tick();
    EXPECT_EQ(nav->focused(), grid[1][1]);
    EXPECT_FALSE(nav->frameShown());
    // The first key only shows where the focus is.
    Press({1, 0});
    EXPECT_EQ(nav->focused(), grid[1][1]);
    EXPECT_TRUE(nav->frameShown());
    struct Step {
        glm::ivec2 dir;
        int row, col;
    };
    for (const Step& s : {Step{{1, 0}, 1, 2}, Step{{1, 0}, 1, 2}, Step{{0, 1}, 0, 2}, Step{{-1, 0}, 0, 1},
                          Step{{-1, 0}, 0, 0}, Step{{0, -1}, 1, 0}}) {
        Press(s.dir);
        EXPECT_EQ(nav->focused(), grid[s.row][s.col]) << s.dir.x << "," << s.dir.y;
    }
    // Tab goes in reading order and wraps: from the bottom-left to the bottom-middle, and
    // back from the top-left to the bottom-right.
    Tick({{0, 0}, 1, false, false, true});
    EXPECT_EQ(nav->focused(), grid[1][1]);
    nav->Focus(grid[0][0]);
    Tick({{0, 0}, -1, false, false, true});
    EXPECT_EQ(nav->focused(), grid[1][2]);
    Wait(nav->settleTime);
    Tick({{0, 0}, 0, true, false, true});
    EXPECT_EQ(clicked, "B12 ");
    // A pointer hides the frame; the focus stays where it was.
    Tick({{0, 0}, 0, false, true, false});
    EXPECT_FALSE(nav->frameShown());
    EXPECT_EQ(nav->focused(), grid[1][2]);
}

TEST_F(FocusTest, HeldDirectionsRepeatAfterAPause) {
    Press({0, 0});
    Tick({{0, 0}, 0, false, false, true});
    nav->Focus(grid[1][0]);
    // Held right: one step at once, the next after the delay.
    Tick({{1, 0}, 0, false, false, true});
    EXPECT_EQ(nav->focused(), grid[1][1]);
    for (float t = 0.0f; t < nav->repeatDelay - 0.05f; t += kFrame) Tick({{1, 0}, 0, false, false, false});
    EXPECT_EQ(nav->focused(), grid[1][1]);
    for (int i = 0; i < 6; ++i) Tick({{1, 0}, 0, false, false, false});
    EXPECT_EQ(nav->focused(), grid[1][2]);
}

TEST_F(FocusTest, APopupTakesTheFocusAtItsMainButtonAndGivesItBackWhenItCloses) {
    Press({0, 0});
    Press({1, 0});
    ASSERT_EQ(nav->focused(), grid[1][2]);
    popup->SetActive(true);
    Tick();
    EXPECT_EQ(nav->focused(), ok);
    // Only the popup's buttons take the focus; a press right as it opens is ignored.
    Tick({{0, 0}, 0, true, false, true});
    EXPECT_EQ(clicked, "");
    Press({-1, 0});
    EXPECT_EQ(nav->focused(), cancel);
    Press({-1, 0});
    Press({0, 1});
    EXPECT_EQ(nav->focused(), cancel);
    Wait(nav->settleTime);
    Tick({{0, 0}, 0, true, false, true});
    EXPECT_EQ(clicked, "Cancel ");
    popup->SetActive(false);
    Tick();
    EXPECT_EQ(nav->focused(), grid[1][2]);
    // A focused button that goes leaves the focus to its nearest neighbour.
    grid[1][2]->SetActive(false);
    Tick();
    EXPECT_EQ(nav->focused(), grid[1][1]);
    // So does one that can no longer be pressed, and one moved off every screen canvas.
    grid[1][1]->GetBehaviour<ui::Button>()->interactable = false;
    Tick();
    EXPECT_EQ(nav->focused(), grid[1][0]);
    grid[1][0]->transform().SetParent(nullptr);
    Tick();
    EXPECT_EQ(nav->focused(), grid[0][0]);
    // While inactive (a course in play) nothing is focused and no key reaches the buttons.
    bool active = false;
    nav->active = [&active] { return active; };
    Tick({{0, 0}, 0, true, false, true});
    EXPECT_EQ(nav->focused(), nullptr);
    EXPECT_EQ(clicked, "Cancel ");
}

TEST_F(FocusTest, AScrollListFollowsTheFocusAndASliderTakesLeftAndRight) {
    popup->SetActive(true);
    for (Object* o : {cancel, ok}) o->SetActive(false);
    Object* view = world().CreateObject("View", popup);
    view->AddBehaviour<ui::RectTransform>()->Size({800.0f, 200.0f});
    view->AddBehaviour<ui::Mask>();
    auto* scroll = view->AddBehaviour<ui::ScrollRect>();
    scroll->vertical = false;
    Object* content = world().CreateObject("Content", view);
    content->AddBehaviour<ui::RectTransform>()->Anchor({0, 0}, {0, 1}).Pivot({0, 0.5f}).Size({3000, 0});
    scroll->content = content->GetBehaviour<ui::RectTransform>();
    Object* last = nullptr;
    for (int i = 0; i < 12; ++i) {
        last = Button(content, "Item" + std::to_string(i), {0, 0});
        last->GetBehaviour<ui::RectTransform>()->Anchor({0, 0.5f}).Pivot({0, 0.5f}).At(
            {20.0f + 240.0f * i, 0});
    }
    Object* sliderObject = world().CreateObject("Slider", popup);
    sliderObject->AddBehaviour<ui::RectTransform>()->Size({600.0f, 60.0f}).At({0.0f, -300.0f});
    auto* slider = sliderObject->AddBehaviour<ui::Slider>();
    slider->SetValue(0.5f);
    Tick();
    Press({0, 0});
    for (int i = 0; i < 11; ++i) Press({1, 0});
    ASSERT_EQ(nav->focused(), last);
    EXPECT_GT(scroll->horizontalNormalizedPosition(), 0.9f);
    const ui::Rect seen = ui::ScreenRectOf(*last->GetBehaviour<ui::RectTransform>());
    const ui::Rect window = ui::ScreenRectOf(*view->GetBehaviour<ui::RectTransform>());
    EXPECT_GE(seen.min.x, window.min.x);
    EXPECT_LE(seen.max.x, window.max.x);
    Press({0, -1});
    ASSERT_EQ(nav->focused(), sliderObject);
    Press({-1, 0});
    Press({-1, 0});
    EXPECT_NEAR(slider->value(), 0.3f, 1e-4f);
    Press({0, 1});
    EXPECT_NE(nav->focused(), sliderObject);
}

}  // namespace
