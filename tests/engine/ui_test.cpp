/*
 * Checks interface behaviour through geometry and input rather than painted output. Apart from the
 * markup test, each test builds a small object tree under a canvas and places it in canvas units,
 * counted from the bottom-left corner. It then reads back corners, or turns canvas points into
 * screen pixels and feeds them to ui::Raycast or an EventSystem. Pointer calls carry a finger id,
 * a position and a phase: 0 presses, 1 moves, 2 releases. Screen size and interface scale are
 * static, so a changed value outlives the canvas it was set for.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <tuple>
#include <utility>

#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "tests/support/engine_fixture.h"

namespace {

using engine::scene::Object;
namespace ui = engine::ui;

class UiTest : public testing_support::EngineTest {
  protected:
    void TearDown() override {
        // The screen size is static and would carry over into the next test. At 1920x1080 with
        // interface scale 1, one canvas unit is one pixel, which the tests with fixed coordinates
        // count on.
        ui::Canvas::SetScreenSize({1920.0f, 1080.0f});
        EngineTest::TearDown();
    }
    Object* MakeCanvas(int order = 0) {
        Object* o = world().CreateObject("Canvas");
        o->AddBehaviour<ui::RectTransform>();
        o->AddBehaviour<ui::Canvas>()->sortOrder = order;
        return o;
    }
    static ui::RectTransform& Rt(Object* o) { return *o->GetBehaviour<ui::RectTransform>(); }
    Object* Node(Object* parent, const char* name) {
        Object* o = world().CreateObject(name, parent);
        o->AddBehaviour<ui::RectTransform>();
        return o;
    }
    // A button with a click counter.
    Object* MakeButton(Object* parent, const char* name, glm::vec2 at, glm::vec2 size, int* clicks) {
        // The button goes through Node, so its RectTransform exists before Rt dereferences it; Rt
        // has no null check. The lambda keeps only the pointer, so the counter has to outlive the
        // last click.
        Object* o = Node(parent, name);
        Rt(o).Size(size).At(at);
        o->AddBehaviour<ui::Image>();
        o->AddBehaviour<ui::Button>()->onClick = [clicks] { ++*clicks; };
        return o;
    }
    // Canvas point -> screen pixels of the current screen.
    glm::vec2 Screen(Object* canvas, glm::vec2 canvasPoint) {
        return canvas->GetBehaviour<ui::Canvas>()->CanvasToScreen(canvasPoint);
    }
};

TEST_F(UiTest, CanvasKeepsTheReferenceAreaOnEveryScreen) {
    struct Case {
        glm::vec2 screen;
        glm::vec2 canvas;
    };
    // 16:9 laptop, 20:9 phone, 4:3 tablet.
    for (const Case& c : {Case{{1280, 720}, {1920, 1080}}, Case{{2400, 1080}, {2400, 1080}},
                          Case{{2048, 1536}, {1920, 1440}}}) {
        // The smaller of width / 1920 and height / 1080 sets the pixels per unit, and the other
        // axis gains room. For 2048x1536 that is min(1.067, 1.422), so the canvas is 1920 wide and
        // 1536 / 1.067 = 1440 high.
        ui::Canvas::SetScreenSize(c.screen);
        Object* canvas = MakeCanvas();
        auto* cv = canvas->GetBehaviour<ui::Canvas>();
        EXPECT_NEAR(cv->size().x, c.canvas.x, 0.01f);
        EXPECT_NEAR(cv->size().y, c.canvas.y, 0.01f);
        // An element pinned to the top-right corner stays there, 40 and 28 units in.
        Object* pause = Node(canvas, "Pause");
        Rt(pause).Anchor({1, 1}).Pivot({1, 1}).Size({112, 112}).At({-40, -28});
        // Corner 0 is the bottom-left and corner 2 the top-right. With the pivot at the top-right,
        // the position offsets corner 2 directly, and corner 0 lies a further 112 units left: 40 +
        // 112 = 152.
        const auto corners = Rt(pause).GetWorldCorners();
        EXPECT_NEAR(corners[2].x, c.canvas.x - 40.0f, 0.01f);
        EXPECT_NEAR(corners[2].y, c.canvas.y - 28.0f, 0.01f);
        EXPECT_NEAR(corners[0].x, c.canvas.x - 152.0f, 0.01f);
        // A stretched child of a stretched parent fills it minus both insets.
        Object* panel = Node(canvas, "Panel");
        Rt(panel).Stretch(100.0f);
        Object* inner = Node(panel, "Inner");
        Rt(inner).Stretch(10.0f);
        const auto ic = Rt(inner).GetWorldCorners();
        // The insets add up through the parents: 100 for the panel plus 10 for the inner one, on
        // each side.
        EXPECT_NEAR(ic[0].x, 110.0f, 0.01f);
        EXPECT_NEAR(ic[2].y, c.canvas.y - 110.0f, 0.01f);
        // Screen and canvas round-trip, with y flipped.
        const glm::vec2 s = Screen(canvas, {0.0f, 0.0f});
        // The canvas origin is at the bottom and screen y grows downwards, so canvas y 0 lands on
        // the screen's full height.
        EXPECT_NEAR(s.y, c.screen.y, 0.01f);
        world().Destroy(canvas);
    }
}

// The interface scale gives fewer canvas units across the screen; a canvas that needs more room
// holds a large scale back, never below the design size; a window too large for its parent
// narrows (if it may) and then shrinks about its pivot to fit whole, and hits follow it.
TEST_F(UiTest, TheInterfaceScaleReflowsHoldsBackAndFitsWindows) {
    ui::Canvas::SetScreenSize({1280, 720});
    Object* canvas = MakeCanvas();
    auto* cv = canvas->GetBehaviour<ui::Canvas>();
    struct Case {
        float scale;
        float minHeight;
        glm::vec2 size;
    };
    // Unscaled, this screen gives 1920x1080 units, and the scale divides them: 1920 / 1.5 = 1280.
    // A minimum height of 900 holds 1.5 back to 1080 / 900 = 1.2, hence 1600x900. A minimum of
    // 1200 would need 0.9, but the scale stays at 1. A request for 5 ends at 2, and NaN counts as
    // 1.
    for (const Case& c : {Case{1.5f, 0.0f, {1280, 720}}, Case{0.8f, 0.0f, {2400, 1350}},
                          Case{1.5f, 900.0f, {1600, 900}}, Case{1.0f, 1200.0f, {1920, 1080}},
                          Case{5.0f, 0.0f, {960, 540}}, Case{std::nanf(""), 0.0f, {1920, 1080}}}) {
        ui::Canvas::SetInterfaceScale(c.scale);
        cv->minSize.y = c.minHeight;
        // The size is read straight after the change, with no frame run in between, so it has to
        // follow the static scale and minSize at once.
        EXPECT_NEAR(cv->size().x, c.size.x, 0.5f) << c.scale << " " << c.minHeight;
        EXPECT_NEAR(cv->size().y, c.size.y, 0.5f) << c.scale << " " << c.minHeight;
        // interfaceScale() reports the scale in effect after the limits, not the one asked for:
        // 1.2 in the third case, although 1.5 was set.
        EXPECT_NEAR(cv->interfaceScale(), 1920.0f / c.size.x, 0.001f);
    }
    cv->minSize = glm::vec2(0.0f);
    ui::Canvas::SetInterfaceScale(1.5f);  // 1280 x 720 units
    int clicks = 0;
    Object* window = MakeButton(canvas, "Window", {0, 0}, {1760, 900}, &clicks);
    Rt(window).fitParent = true;
    // The margin applies on both sides, so the room is 1280 - 48 = 1232 by 720 - 48 = 672. The
    // tighter ratio wins: 1232 / 1760 = 0.7 against 672 / 900 = 0.747.
    Rt(window).fitMargin = 24.0f;
    auto box = [&] {
        const auto c = Rt(window).GetWorldCorners();
        return std::pair{glm::vec2(c[0]), glm::vec2(c[2])};
    };
    // Shrunk by the width's room, 1232 / 1760, about the centre.
    auto [lo, hi] = box();
    EXPECT_NEAR(hi.x - lo.x, 1232.0f, 0.5f);
    EXPECT_NEAR(hi.y - lo.y, 900.0f * 0.7f, 0.5f);
    EXPECT_NEAR((lo.x + hi.x) * 0.5f, 640.0f, 0.5f);
    // Narrowed to the width's room first; the height still shrinks it.
    Rt(window).narrowToFit = true;
    std::tie(lo, hi) = box();
    // At 1232 wide only the height is still too large, so both sides shrink by 672 / 900. The
    // width becomes about 920, and the window spans roughly x 180 to 1100.
    EXPECT_NEAR(hi.x - lo.x, 1232.0f * 672.0f / 900.0f, 0.5f);
    EXPECT_NEAR(hi.y - lo.y, 672.0f, 0.5f);
    // A press lands where the window is drawn, not where it would be unfitted.
    ui::EventSystem events(world());
    const glm::vec2 edge = Screen(canvas, {lo.x + 4.0f, 360.0f});
    events.OnPointer(0, edge, 0);
    events.OnPointer(0, edge, 2);
    EXPECT_EQ(clicks, 1);
    // This point is at about x 120, outside the fitted window but well inside the 1760 units it
    // would cover unfitted. A hit test that ignored the fit would count a second click.
    const glm::vec2 outside = Screen(canvas, {lo.x - 60.0f, 360.0f});
    events.OnPointer(0, outside, 0);
    events.OnPointer(0, outside, 2);
    EXPECT_EQ(clicks, 1);
    // TearDown restores only the screen size, so the scale is put back here for the tests that
    // follow.
    ui::Canvas::SetInterfaceScale(1.0f);
}

TEST_F(UiTest, ScaleAndPositionActAboutThePivot) {
    Object* canvas = MakeCanvas();
    Object* panel = Node(canvas, "Panel");
    Rt(panel).Size({200, 100}).At({50, 0});
    panel->transform().SetLocalScale(glm::vec3(0.5f));
    const auto c = Rt(panel).GetWorldCorners();
    // Centre of a 1920x1080 canvas plus 50, half size about the centre.
    EXPECT_NEAR(c[0].x, 960.0f + 50.0f - 50.0f, 0.01f);
    // The scale halves 200x100 to 100x50 around the centred pivot, so the top edge is 25 units
    // above the middle rather than 50.
    EXPECT_NEAR(c[2].y, 540.0f + 25.0f, 0.01f);
    Rt(panel).SetCanvasPosition({100.0f, 200.0f, 0.0f});
    EXPECT_NEAR(Rt(panel).canvasPosition().x, 100.0f, 0.01f);
    // The canvas position counts from the bottom-left corner, the anchored position from the
    // anchor at the canvas centre. Setting y to 200 therefore reads back as 200 - 540 = -340.
    EXPECT_NEAR(Rt(panel).anchoredPosition().y, 200.0f - 540.0f, 0.01f);
}

TEST_F(UiTest, MarkupGivesColouredRunsAndKeepsWhatItCannotRead) {
    const glm::vec4 base(1.0f);
    auto runs = ui::Text::ParseMarkup("Get <color=red>10</color> coins <color=#00FF0080>now</color>!", base);
    // Plain text between tags makes runs of its own: "Get ", "10", " coins ", "now" and "!".
    ASSERT_EQ(runs.size(), 5u);
    EXPECT_EQ(runs[1].text, "10");
    EXPECT_EQ(runs[1].color, glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(runs[3].text, "now");
    // The last two hex digits are the alpha: 80 is 128 out of 255.
    EXPECT_NEAR(runs[3].color.a, 128.0f / 255.0f, 1e-4f);
    EXPECT_EQ(runs[4].color, base);
    // Nested tags come back to the outer colour.
    runs = ui::Text::ParseMarkup("<color=blue>a<color=yellow>b</color>c</color>", base);
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[2].color, glm::vec4(0, 0, 1, 1));
    // Unknown colours, bad hex, stray closers and unclosed brackets stay as text.
    EXPECT_EQ(ui::Text::StripMarkup("<color=nope>x</color> <color=#12>y <b>z</b> 3 < 4"),
              "<color=nope>x</color> <color=#12>y <b>z</b> 3 < 4");
    EXPECT_EQ(ui::Text::StripMarkup("<color=#FFAA00>LEVEL</color> 5"), "LEVEL 5");
}

TEST_F(UiTest, SmallButtonsGetAFingerSizedHitArea) {
    Object* canvas = MakeCanvas();
    int clicks = 0;
    Object* button = MakeButton(canvas, "Small", {0, 0}, {60, 60}, &clicks);
    const float minHit = canvas->GetBehaviour<ui::Canvas>()->minHitSize();
    EXPECT_NEAR(minHit, 9.0f / 68.0f * 1080.0f, 0.5f);  // ~143 units: 9 mm on a phone
    const glm::vec2 centre(960.0f, 540.0f);
    // Half the minimum is about 71 units, while the picture reaches only 30 from the centre. The
    // two probes sit 2 units either side of the enlarged edge.
    EXPECT_EQ(ui::Raycast(world(), Screen(canvas, centre + glm::vec2(minHit * 0.5f - 2.0f, 0))).object,
              button);
    EXPECT_EQ(ui::Raycast(world(), Screen(canvas, centre + glm::vec2(minHit * 0.5f + 2.0f, 0))).object,
              nullptr);
    // A disabled button is no bigger than its picture.
    button->GetBehaviour<ui::Button>()->interactable = false;
    // 40 units out is past the picture's 30 but within the enlarged 71, so the result depends on
    // interactable alone.
    EXPECT_EQ(ui::Raycast(world(), Screen(canvas, centre + glm::vec2(40.0f, 0))).object, nullptr);
}

TEST_F(UiTest, EachFingerPressesAndClicksOnItsOwn) {
    Object* canvas = MakeCanvas();
    int a = 0, b = 0;
    MakeButton(canvas, "A", {-400, 0}, {200, 200}, &a);
    MakeButton(canvas, "B", {400, 0}, {200, 200}, &b);
    ui::EventSystem events(world());
    const glm::vec2 pa = Screen(canvas, {560, 540}), pb = Screen(canvas, {1360, 540});
    // The second finger goes down and up while the first is still held. Press state kept in one
    // shared slot would lose the press on A here.
    events.OnPointer(1, pa, 0);
    events.OnPointer(2, pb, 0);
    events.OnPointer(2, pb, 2);
    EXPECT_EQ(b, 1);
    EXPECT_EQ(a, 0);
    events.OnPointer(1, pa, 2);
    EXPECT_EQ(a, 1);
    // Pressed on A, released over B: neither clicks.
    events.OnPointer(1, pa, 0);
    events.OnPointer(1, pb, 1);
    events.OnPointer(1, pb, 2);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 1);
}

TEST_F(UiTest, HigherCanvasesAndBackdropsTakeThePointerFirst) {
    Object* hud = MakeCanvas(0);
    int clicks = 0;
    MakeButton(hud, "Behind", {0, 0}, {200, 200}, &clicks);
    Object* popups = MakeCanvas(10);
    Object* backdrop = Node(popups, "Fade");
    Rt(backdrop).Stretch();
    // The image has no button, yet it still stops the pointer: the topmost hit takes the press
    // even if it does nothing with it.
    backdrop->AddBehaviour<ui::Image>();
    ui::EventSystem events(world());
    const glm::vec2 p = Screen(hud, {960, 540});
    events.OnPointer(0, p, 0);
    events.OnPointer(0, p, 2);
    EXPECT_EQ(clicks, 0);
    // The same point now reaches the lower canvas, which shows that the backdrop was what blocked
    // it.
    backdrop->SetActive(false);
    events.OnPointer(0, p, 0);
    events.OnPointer(0, p, 2);
    EXPECT_EQ(clicks, 1);
}

class ScrollTest : public UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        canvas = MakeCanvas();
        Object* view = Node(canvas, "Scroll");
        Rt(view).Size({400, 100});
        view->AddBehaviour<ui::Image>();
        view->AddBehaviour<ui::Mask>();
        scroll = view->AddBehaviour<ui::ScrollRect>();
        scroll->vertical = false;
        Object* content = Node(view, "Content");
        // The content hangs from the viewport's left edge and stretches to its height. It is 2000
        // wide in a 400 wide view, so 1600 units of travel map to the normalized range 0 to 1.
        Rt(content).Anchor({0, 0}, {0, 1}).Pivot({0, 0.5f}).Size({2000, 0});
        scroll->content = &Rt(content);
        item = MakeButton(content, "Item", {0, 0}, {100, 100}, &clicks);
        // Replaces the centred placement from MakeButton. The view spans x 760 to 1160, so the
        // unscrolled item covers 780 to 880 and its centre is at 830.
        Rt(item).Anchor({0, 0.5f}).Pivot({0, 0.5f}).At({20, 0});
    }
    Object* canvas = nullptr;
    ui::ScrollRect* scroll = nullptr;
    Object* item = nullptr;
    int clicks = 0;
};

TEST_F(ScrollTest, DragScrollsCancelsTheClickGlidesAndStopsAtTheEnd) {
    ui::EventSystem events(world());
    EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 0.0f, 1e-4f);
    // Drag left over the item in steps of one frame each.
    glm::vec2 p(830.0f, 540.0f);
    events.OnPointer(0, Screen(canvas, p), 0);
    for (int i = 0; i < 6; ++i) {
        p.x -= 30.0f;
        events.OnPointer(0, Screen(canvas, p), 1);
        // A frame runs after each move so that the drag is spread over time, as the glide after
        // release needs a speed.
        Frames(1);
    }
    events.OnPointer(0, Screen(canvas, p), 2);
    EXPECT_EQ(clicks, 0);
    const float afterDrag = scroll->horizontalNormalizedPosition();
    // Six steps of 30 units move the content 180 of its 1600, about 0.11.
    EXPECT_NEAR(afterDrag, 180.0f / 1600.0f, 0.01f);
    Frames(5);
    EXPECT_GT(scroll->horizontalNormalizedPosition(), afterDrag);  // inertia
    Run(3.0);
    EXPECT_EQ(scroll->velocity(), glm::vec2(0.0f));
    // A hard flick ends clamped at the far end.
    scroll->SetHorizontalNormalizedPosition(0.9f);
    p = {900.0f, 540.0f};
    events.OnPointer(0, Screen(canvas, p), 0);
    for (int i = 0; i < 4; ++i) {
        // From 0.9 only 160 units are left, and the four steps ask for 320, so the drag alone
        // would overshoot the end.
        p.x -= 80.0f;
        events.OnPointer(0, Screen(canvas, p), 1);
        Frames(1);
    }
    events.OnPointer(0, Screen(canvas, p), 2);
    Run(2.0);
    EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 1.0f, 1e-4f);
    // A tap without moving still clicks an item inside the list.
    scroll->SetHorizontalNormalizedPosition(0.0f);
    events.OnPointer(0, Screen(canvas, {830, 540}), 0);
    // The release is 2 units from the press, with no move event between, and still counts as a
    // click. The counter was 0 until now, since both drags cancelled theirs.
    events.OnPointer(0, Screen(canvas, {832, 540}), 2);
    EXPECT_EQ(clicks, 1);
    // Clipped by the viewport: the item scrolled out of view takes no input.
    scroll->SetHorizontalNormalizedPosition(1.0f);
    // The content has moved 1600 units left and taken the item with it, so its old centre now
    // falls on the viewport's own image.
    EXPECT_EQ(ui::Raycast(world(), Screen(canvas, {830, 540})).object, &scroll->object());
}

TEST_F(UiTest, SliderFollowsThePointerAndClamps) {
    Object* canvas = MakeCanvas();
    Object* track = Node(canvas, "Slider");
    Rt(track).Size({1000, 40});
    track->AddBehaviour<ui::Image>();
    Object* fill = Node(track, "Fill");
    auto* slider = track->AddBehaviour<ui::Slider>();
    slider->fillRect = &Rt(fill);
    slider->minValue = 0;
    slider->maxValue = 10;
    slider->wholeNumbers = true;
    // Starts outside the slider's 0 to 10 range, so a callback that never ran can't pass for a
    // real value.
    float heard = -1;
    slider->onValueChanged = [&](float v) { heard = v; };
    ui::EventSystem events(world());
    // The track spans x 460 to 1460. A press 310 units in gives 3.1, which wholeNumbers rounds to
    // 3.
    events.OnPointer(3, Screen(canvas, {960 - 500 + 310, 540}), 0);
    EXPECT_FLOAT_EQ(slider->value(), 3.0f);
    EXPECT_FLOAT_EQ(heard, 3.0f);
    // The finger is now 440 units past the track's end. The slider pressed first keeps following
    // it, and the value stops at the maximum.
    events.OnPointer(3, Screen(canvas, {1900, 540}), 1);
    EXPECT_FLOAT_EQ(slider->value(), 10.0f);
    // The slider shows its value by moving the fill's right anchor, where 1 is the full track.
    EXPECT_FLOAT_EQ(Rt(fill).anchorMax.x, 1.0f);
    events.OnPointer(3, Screen(canvas, {1900, 540}), 2);
    slider->SetValueWithoutNotify(-4);
    EXPECT_FLOAT_EQ(slider->value(), 0.0f);
    // The silent setter clamps -4 to 0 but skips the callback, so the last value heard is still
    // the 10 from the drag.
    EXPECT_FLOAT_EQ(heard, 10.0f);
}

}  // namespace
