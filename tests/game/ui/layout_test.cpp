/*
 * Checks where the HUD, the first course's hints and the message box lie at three screen sizes,
 * and that their texts fit. Each test sets the screen size before building, creates its pieces
 * inside a build scope, and measures after that scope has closed. Rectangles are turned into
 * axis-aligned boxes in canvas units and compared with the canvas and with one another. The last
 * test lays texts out with the real font instead of comparing boxes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/ui_renderer.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/text_layout.h"
#include "game/save/game_models.h"
#include "game/ui/popup_confirm.h"
#include "game/ui/ui_prefabs.h"
#include "game/ui/ui_style.h"
#include "game/ui/ui_tutorial_trigger.h"
#include "tests/game/ui/ui_fixture.h"

namespace {

using engine::scene::Object;
namespace ui = engine::ui;

// The name is carried along just to make a failed comparison readable.
struct Box {
    std::string name;
    glm::vec2 min, max;
};

// Starts from one corner and grows over all of them, so the result does not depend on the order of
// the corners. The object must have a RectTransform.
Box BoxOf(Object* o) {
    const auto c = o->GetBehaviour<ui::RectTransform>()->GetWorldCorners();
    Box b{o->name(), glm::vec2(c[0]), glm::vec2(c[0])};
    for (const auto& p : c) {
        b.min = glm::min(b.min, glm::vec2(p));
        b.max = glm::max(b.max, glm::vec2(p));
    }
    return b;
}

// The comparisons are strict, so boxes that merely share an edge do not overlap: spans 0 to 10 and
// 10 to 20 fail at 10 < 10. Both axes must overlap for the result to be true.
bool Overlap(const Box& a, const Box& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

class LayoutTest : public testing_support::UiGameTest, public ::testing::WithParamInterface<glm::vec2> {
  protected:
    // The screen size is static state and would outlive the test, so it is put back for the tests
    // that follow.
    void TearDown() override {
        ui::Canvas::SetScreenSize({1920, 1080});
        UiGameTest::TearDown();
    }
};

// Laptop 16:9, phone 20:9, tablet 4:3.
INSTANTIATE_TEST_SUITE_P(Screens, LayoutTest,
                         ::testing::Values(glm::vec2(1280, 720), glm::vec2(2400, 1080),
                                           glm::vec2(2048, 1536)));

TEST_P(LayoutTest, HudPiecesStayOnScreenApartAndBigEnough) {
    ui::Canvas::SetScreenSize(GetParam());
    Object* canvas;
    {
        engine::scene::World::BuildScope scope(world());
        canvas = game::ui::UiPrefabs::Canvas(world(), "Canvas", 0);
        game::ui::UiPrefabs::Hud(canvas);
    }
    // The canvas's own size is the limit, not the test parameter: the boxes are in canvas units,
    // which need not equal screen pixels.
    const glm::vec2 size = canvas->GetBehaviour<ui::Canvas>()->size();
    std::vector<Box> boxes;
    for (const char* name : {"UI_Heart", "UI_Gold", "Level", "OnClickPause"})
        boxes.push_back(BoxOf(world().Find(name)));
    for (const Box& b : boxes) {
        EXPECT_GE(b.min.x, 0.0f) << b.name;
        EXPECT_GE(b.min.y, 0.0f) << b.name;
        EXPECT_LE(b.max.x, size.x) << b.name;
        EXPECT_LE(b.max.y, size.y) << b.name;
    }
    // Starting j after i takes each pair once and never compares a box with itself. Four boxes
    // make six pairs.
    for (std::size_t i = 0; i < boxes.size(); ++i)
        for (std::size_t j = i + 1; j < boxes.size(); ++j)
            EXPECT_FALSE(Overlap(boxes[i], boxes[j])) << boxes[i].name << " / " << boxes[j].name;
    // The hearts fit their row; the pause button takes taps a fingertip wide around it.
    const Box row = BoxOf(world().Find("UI_Heart"));
    for (auto* t : world().Find("UI_Heart")->transform().children()) {
        const Box h = BoxOf(&t->object());
        EXPECT_GE(h.min.x, row.min.x - 0.01f);
        EXPECT_LE(h.max.x, row.max.x + 0.01f);
    }
    const Box pause = BoxOf(world().Find("OnClickPause"));
    const glm::vec2 centre = (pause.min + pause.max) * 0.5f;
    const auto* cv = canvas->GetBehaviour<ui::Canvas>();
    // Half the smallest hit width, less one unit to stay within its edge. A minimum of 100 would
    // put the tap 49 units left of the centre.
    const float reach = cv->minHitSize() * 0.5f - 1.0f;
    // Raycast works in screen pixels, so the point is converted from canvas units first.
    EXPECT_EQ(ui::Raycast(world(), cv->CanvasToScreen(centre + glm::vec2(-reach, 0))).object,
              world().Find("OnClickPause"));
}

TEST_P(LayoutTest, FirstCourseHintsLeaveTheHudAndEachOtherAlone) {
    ui::Canvas::SetScreenSize(GetParam());
    // Set before building, so the pieces are created on the save of a player who has just the
    // first level open.
    game::frame::GameModels::GetData().MaxLevel = 1;
    game::ui::UI_TutorialTrigger* trigger;
    {
        engine::scene::World::BuildScope scope(world());
        Object* canvas = game::ui::UiPrefabs::Canvas(world(), "Canvas", 0);
        game::ui::UiPrefabs::Hud(canvas);
        // Each is shown here, though in a course they take turns.
        game::ui::UiPrefabs::Tutorial(game::ui::UiPrefabs::Canvas(world(), "Popups", 10));
        trigger = game::ui::UiPrefabs::TutorialTrigger(canvas, game::ui::UiPrefabs::FirstCourseTips());
        game::ui::UiPrefabs::FadeTutorialBegin(canvas);
    }
    // The first tip has to be up before the loop looks it up by name.
    trigger->Show(0);
    std::vector<Box> boxes;
    for (const char* name :
         {"UI_Heart", "UI_Gold", "Level", "OnClickPause", "Tutorial_0", "UI_FadeTutorialBegin/Panel",
          "UI_FadeTutorialBegin/Hand", "UI_Tutorial/Panel"}) {
        Object* o = world().Find(name);
        // Stops the test here, because BoxOf would dereference the null object.
        ASSERT_NE(o, nullptr) << name;
        boxes.push_back(BoxOf(o));
        // Replaces the object's own name with the path, since two of the entries end in "Panel"
        // and a failure message could not tell them apart.
        boxes.back().name = name;
    }
    for (std::size_t i = 0; i < boxes.size(); ++i)
        for (std::size_t j = i + 1; j < boxes.size(); ++j)
            EXPECT_FALSE(Overlap(boxes[i], boxes[j])) << boxes[i].name << " / " << boxes[j].name;
}

TEST_P(LayoutTest, MessageBoxFitsTheScreenAndItsButtonsNeverTouch) {
    ui::Canvas::SetScreenSize(GetParam());
    game::ui::PopupConfirm* confirm;
    Object* canvas;
    {
        engine::scene::World::BuildScope scope(world());
        canvas = game::ui::UiPrefabs::Canvas(world(), "Popups", 10);
        confirm = game::ui::UiPrefabs::Confirm(canvas);
    }
    confirm->Show("MESSAGES", "text");
    // Lets the box finish opening, so its final place is measured.
    Run(0.5);
    const glm::vec2 size = canvas->GetBehaviour<ui::Canvas>()->size();
    const Box window = BoxOf(confirm->PopupBase->PanelMain.Get());
    EXPECT_GE(window.min.x, 0.0f);
    EXPECT_LE(window.max.x, size.x);
    EXPECT_GE(window.min.y, 0.0f);
    EXPECT_LE(window.max.y, size.y);
    // No is taken to stand on the left and Yes on the right, so just their outer edges are held
    // against the window below.
    const Box yes = BoxOf(confirm->ButtonYes.Get()), no = BoxOf(confirm->ButtonNo.Get());
    EXPECT_FALSE(Overlap(yes, no));
    EXPECT_GE(no.min.x, window.min.x);
    EXPECT_LE(yes.max.x, window.max.x);
    // A lone button stands in the middle.
    confirm->HideNo();
    // A frame passes after No is hidden, and Yes is then measured afresh, as the earlier box holds
    // its place beside No.
    Frames(1);
    const Box lone = BoxOf(confirm->ButtonYes.Get());
    // Compares centres: a window from 400 to 1200 has its centre at 800, so a button from 700 to
    // 900 passes. Half a unit of difference is allowed.
    EXPECT_NEAR((lone.min.x + lone.max.x) * 0.5f, (window.min.x + window.max.x) * 0.5f, 0.5f);
}

TEST_P(LayoutTest, EveryTextFitsAtAReadableSize) {
    ui::Canvas::SetScreenSize(GetParam());
    static engine::render::UiRenderer fonts;
    std::string error;
    ASSERT_TRUE(fonts.LoadAssets(&error)) << error;
    game::ui::PopupConfirm* confirm;
    {
        engine::scene::World::BuildScope scope(world());
        Object* canvas = game::ui::UiPrefabs::Canvas(world(), "Canvas", 0);
        game::ui::UiPrefabs::Hud(canvas);
        game::ui::UiPrefabs::TutorialTrigger(canvas, game::ui::UiPrefabs::FirstCourseTips());
        game::ui::UiPrefabs::FadeTutorialBegin(canvas);
        game::ui::UiPrefabs::PanelGold(canvas);
        Object* popups = game::ui::UiPrefabs::Canvas(world(), "Popups", 10);
        game::ui::UiPrefabs::Tutorial(popups);
        confirm = game::ui::UiPrefabs::Confirm(popups);
    }
    // The longest message box the game shows, and the largest numbers the counters hold.
    confirm->Show("OUT OF HEARTS",
                  "Every heart is gone. Watch a short video to refill them all and keep going?");
    // The numbers are written straight into the texts. No frame runs between here and the
    // measuring, so no per-frame update can replace them.
    world().Find("UI_Gold/TxtGold")->GetBehaviour<ui::Text>()->text = "99,999";
    world().Find("UI_PanelGold/TxtGold")->GetBehaviour<ui::Text>()->text = "9,999,999";
    world().Find("UI_Hud/Level/TxtLevel")->GetBehaviour<ui::Text>()->text = "LEVEL 55";
    int checked = 0;
    // Passing true takes in hidden texts as well, so the panels need not be opened first.
    for (const ui::Text* text : world().FindObjectsOfType<ui::Text>(true)) {
        if (text->text.empty()) continue;
        const auto* rt = text->object().GetBehaviour<ui::RectTransform>();
        const auto layout = ui::LayoutText(*text, rt->rect(), fonts.font());
        EXPECT_TRUE(layout.fits) << text->object().name() << ": " << text->text;
        // The floor is the style's smallest size, whatever size the text was set at. A text
        // authored below it fails even without shrinking.
        EXPECT_GE(layout.fontSize, game::ui::UiStyle::kSmall) << text->text;
        ++checked;
    }
    // Guards against a pass in which few or no texts were found.
    EXPECT_GT(checked, 15);
}

}  // namespace
