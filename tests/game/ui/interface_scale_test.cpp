/*
 * Builds the menu, title card and course scenes at a range of interface scales and screen shapes,
 * and measures where their interface ends up. SetUp fixes the screen size and scale before a test
 * builds its scene, since the layout is judged as built under them. Two measurements follow: one
 * walks the object tree and holds boxes and texts to the canvas, the other collects separate
 * pieces and compares them in pairs. Popups are opened one by one and walked the same way. A
 * running count of measured boxes lets a test fail when a scene came up nearly empty.
 */
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "content/scenes/scene_table.h"
#include "content/scenes/title_card.h"
#include "engine/render/ui_renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/templates.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/text_layout.h"
#include "game/base/launch_options.h"
#include "game/flow/game_manager.h"
#include "game/i18n/localization.h"
#include "game/progression/first_run.h"
#include "game/progression/popup_challenges.h"
#include "game/save/game_models.h"
#include "game/save/zarn_save.h"
#include "game/ui/popup_base.h"
#include "game/ui/ui_tutorial.h"
#include "services/social/recording_social_sdk.h"
#include "tests/game/frame/frame_fixture.h"
#include "tests/game/ui/layout_probe.h"

namespace {

using engine::scene::Object;
using game::frame::GameEnum;
using game::frame::GameManager;
using game::frame::ZarnSave;
using testing_support::Box;
using testing_support::BoxOf;
using testing_support::Inside;
namespace ui = engine::ui;

// The real scenes as the game builds them, at every interface scale on the three screen shapes.
class InterfaceScaleTest : public testing_support::FrameTest,
                           public ::testing::WithParamInterface<std::tuple<int, glm::vec2>> {
  protected:
    // The base fixture goes first because the world used below belongs to it. Reading the scale
    // back makes sure the case really runs at the scale it is named for.
    void SetUp() override {
        FrameTest::SetUp();
        previousSocial_ = services::social::SocialSdk::Install(&social_);
        content::scenes::RegisterScenes(world());
        const auto& [percent, screen] = GetParam();
        ui::Canvas::SetScreenSize(screen);
        ZarnSave::SetInterfaceScale(percent);
        ASSERT_EQ(ZarnSave::GetInterfaceScale(), percent);
        std::string error;
        ASSERT_TRUE(fonts().LoadAssets(&error)) << error;
    }
    // The canvas scale and screen size are static and would carry over into the next test, so both
    // go back to fixed values. The earlier social SDK is put back last, while social_ is still
    // alive as a member, so no pointer to a destroyed object stays installed.
    void TearDown() override {
        ui::Canvas::SetInterfaceScale(1.0f);
        ui::Canvas::SetScreenSize({1920, 1080});
        FrameTest::TearDown();
        services::social::SocialSdk::Install(previousSocial_);
    }
    // One renderer serves all cases, made on first use. Walk measures text with its font, so the
    // assets have to be loaded in SetUp before anything is walked.
    static engine::render::UiRenderer& fonts() {
        static engine::render::UiRenderer renderer;
        return renderer;
    }

    // Every button, text, picture and scroll view shown on the screen canvases lies inside the
    // screen, and every text fits its box at a readable size; what a scroll view holds scrolls.
    void ExpectOnScreen(const std::string& where) {
        SCOPED_TRACE(where);
        for (ui::Canvas* canvas : world().FindObjectsOfType<ui::Canvas>()) {
            if (canvas->mode != ui::Canvas::Mode::Screen || !canvas->enabled()) continue;
            const Box screen{{0.0f, 0.0f}, canvas->size()};
            Walk(canvas->object(), screen);
        }
    }
    // The pieces laid out on the screen canvases (their children, and the children of the
    // full-screen layers on them: the HUD, the teaching, the thumb controls) keep clear of one
    // another, across canvases too; the focus frame is meant to lie over what it frames.
    void ExpectApart(const std::string& where) {
        SCOPED_TRACE(where);
        std::vector<Object*> pieces;
        for (ui::Canvas* canvas : world().FindObjectsOfType<ui::Canvas>()) {
            if (canvas->mode != ui::Canvas::Mode::Screen || !canvas->enabled()) continue;
            if (canvas->object().name() == "UI_FocusFrame") continue;
            const glm::vec2 size = canvas->size();
            // Only the width decides, with one unit of slack: on a canvas 1920 wide, anything from
            // 1919 up counts as a layer, even a low bar across the screen.
            auto covers = [&](Object& o) { return BoxOf(o).max.x - BoxOf(o).min.x >= size.x - 1.0f; };
            auto take = [&](Object& o) {
                if (o.activeSelf() && !covers(o) && ShowsSomething(o)) pieces.push_back(&o);
            };
            for (auto* child : canvas->object().transform().children()) {
                Object& o = child->object();
                // Windows over the screen (the popups, the course's first teaching) lie over it all.
                if (!o.activeSelf() || o.GetBehaviour<game::ui::PopupBase>() ||
                    o.GetBehaviour<game::ui::UI_Tutorial>())
                    continue;
                // A layer is opened one level deep: its children become the pieces, and its own
                // picture is not compared. A child that covers the width as well is dropped by
                // take, not opened further.
                if (!covers(o)) {
                    take(o);
                    continue;
                }
                for (auto* inner : o.transform().children()) take(inner->object());
            }
        }
        for (std::size_t i = 0; i < pieces.size(); ++i)
            for (std::size_t j = i + 1; j < pieces.size(); ++j) {
                const Box a = BoxOf(*pieces[i]), b = BoxOf(*pieces[j]);
                // Boxes must overlap by more than one unit on both axes to meet. If a ends at x
                // 100, a b starting at 99 is still clear of it (99 < 99 is false), while one
                // starting at 98 is not.
                const bool meet = a.min.x < b.max.x - 1.0f && b.min.x < a.max.x - 1.0f &&
                                  a.min.y < b.max.y - 1.0f && b.min.y < a.max.y - 1.0f;
                EXPECT_FALSE(meet) << Path(*pieces[i]) << " and " << Path(*pieces[j]);
            }
    }
    // Bare containers do not count as pieces, so an empty layout node may lie across its
    // neighbours. An inactive object hides its whole subtree here.
    static bool ShowsSomething(Object& o) {
        if (!o.activeSelf()) return false;
        if (o.GetBehaviour<ui::Image>() || o.GetBehaviour<ui::Text>() || o.GetBehaviour<ui::Button>())
            return true;
        for (auto* child : o.transform().children())
            if (ShowsSomething(child->object())) return true;
        return false;
    }
    void Walk(Object& o, const Box& screen) {
        if (!o.activeSelf()) return;
        const bool shown = o.GetBehaviour<ui::Button>() || o.GetBehaviour<ui::Mask>() ||
                           o.GetBehaviour<ui::Image>() || o.GetBehaviour<ui::Text>();
        // The canvas object is the frame itself, so its own box is not held against the screen.
        if (shown && !o.GetBehaviour<ui::Canvas>()) {
            const Box box = BoxOf(o);
            EXPECT_TRUE(Inside(box, screen))
                << Path(o) << " lies at " << box.min.x << "," << box.min.y << " - " << box.max.x << ","
                << box.max.y << " on " << screen.max.x << "x" << screen.max.y;
            ++checked;
        }
        if (const auto* text = o.GetBehaviour<ui::Text>(); text && !text->text.empty()) {
            const auto layout =
                ui::LayoutText(*text, o.GetBehaviour<ui::RectTransform>()->rect(), fonts().font());
            EXPECT_TRUE(layout.fits) << Path(o) << ": " << text->text;
            // The floor is 22, or the text's own size where that is smaller: a text set at 40 may
            // shrink to 22, one set at 18 has to stay at 18. The 0.01 absorbs float rounding.
            EXPECT_GE(layout.fontSize, std::min(text->fontSize, 22.0f) - 0.01f)
                << Path(o) << ": " << text->text;
        }
        // The mask's own box was checked above; its content may reach past the screen, so neither
        // the boxes nor the texts inside are measured.
        if (o.GetBehaviour<ui::Mask>()) return;
        for (auto* child : o.transform().children()) Walk(child->object(), screen);
    }
    static std::string Path(const Object& o) {
        std::string path = o.name();
        for (const Object* p = o.parent(); p; p = p->parent()) path = p->name() + "/" + path;
        return path;
    }
    // Each popup of the scene opened in turn, laid out on the screen, and closed again.
    void ExpectEveryPopupOnScreen() {
        int popups = 0;
        for (game::ui::PopupBase* popup : world().FindObjectsOfType<game::ui::PopupBase>(true)) {
            if (!popup->PanelMain) continue;
            popup->Show();
            if (auto* challenges = popup->object().GetBehaviour<game::progression::PopupChallenges>())
                challenges->Show();
            // The popup is measured 0.4 s after opening, not in the frame it appears, and gets
            // time to close before the next one opens.
            Run(0.4);
            SCOPED_TRACE(popup->PopupName());
            const auto* canvas = popup->object().GetBehaviourInParent<ui::Canvas>();
            Walk(popup->object(), Box{{0.0f, 0.0f}, canvas->size()});
            popup->Exit();
            Run(0.1);
            ++popups;
        }
        // Without this, a scene in which no popups were found would pass with nothing measured.
        EXPECT_GT(popups, 3);
    }

    // Boxes measured by Walk, added up over all the walks of one test; gtest makes a new fixture
    // for each test, so it starts at 0.
    int checked = 0;

  private:
    services::social::RecordingSocialSdk social_;
    services::social::SocialSdk* previousSocial_ = nullptr;
};

// Test names may hold only letters, digits and underscores and must be unique, hence the
// whole-number sizes: scale 100 on 1280 by 720 gives "100_1280x720".
std::string CaseName(const ::testing::TestParamInfo<std::tuple<int, glm::vec2>>& param) {
    const glm::vec2 screen = std::get<1>(param.param);
    return std::to_string(std::get<0>(param.param)) + "_" + std::to_string(static_cast<int>(screen.x)) + "x" +
           std::to_string(static_cast<int>(screen.y));
}

// Each scale is paired with each screen: 16:9, a wide 20:9 and a squarer 4:3.
INSTANTIATE_TEST_SUITE_P(Scales, InterfaceScaleTest,
                         ::testing::Combine(::testing::ValuesIn(ZarnSave::kInterfaceScales),
                                            ::testing::Values(glm::vec2(1280, 720), glm::vec2(2400, 1080),
                                                              glm::vec2(2048, 1536))),
                         CaseName);

TEST_P(InterfaceScaleTest, TheMenuAndEveryMenuPopupStayOnScreen) {
    game::progression::FirstRun::Init();
    // Progress is set before the scene loads, so that the menu is built from it.
    game::frame::GameModels::GetData().MaxLevel = 55;
    ZarnSave::SaveZarnConfig();
    world().LoadSceneNow("MenuScene");
    Run(1.0);
    ExpectOnScreen("menu");
    ExpectApart("menu");
    // A new player's menu offers the welcome gift too.
    engine::scene::Transform* gift = world().Find("Canvas")->transform().Find("OnClickGift");
    ASSERT_NE(gift, nullptr);
    gift->object().SetActive(true);
    Run(0.1);
    ExpectOnScreen("menu with the gift");
    ExpectApart("menu with the gift");
    ExpectEveryPopupOnScreen();
    EXPECT_GT(checked, 100);
}

// The splash's and the loading screen's title card, with the longest of the loading tips.
TEST_P(InterfaceScaleTest, TheTitleCardStaysOnScreen) {
    std::string longest;
    for (int i = 1; i <= 6; ++i) {
        // Length is counted in bytes, not in drawn width; on a tie the earlier tip stays.
        const std::string& tip = game::i18n::Tr("loading.tip_" + std::to_string(i));
        if (tip.size() > longest.size()) longest = tip;
    }
    {
        engine::scene::World::BuildScope scope(world());
        content::scenes::BuildTitleCard(world(), longest);
    }
    Run(0.1);
    ExpectOnScreen("title card");
    ExpectApart("title card");
    EXPECT_GT(checked, 3);
}

// A course with the phone controls, and the boss course's own screens.
TEST_P(InterfaceScaleTest, CoursesTheirControlsAndTheirPopupsStayOnScreen) {
    game::frame::LaunchOptions::Get().controls = "mobile";
    game::progression::FirstRun::Init();
    // Bare objects stand in for the courses, so the scene has something to load and only the
    // interface is judged. Each factory keeps its own copy of the name.
    for (const char* course : {"Level_1", "Level_ElderDragon"})
        engine::scene::Templates::Register(course, [name = std::string(course)] {
            return engine::scene::World::Get().CreateObject(name + " template");
        });
    // The arrows and the joystick, in a parkour course and in the boss's.
    for (int control : {0, 1})
        for (GameEnum::GameType type : {GameEnum::GameType::Parkour, GameEnum::GameType::ElderDragon}) {
            // The control and the game type have to be in place before the load, as the scene is
            // built there; the two loops give four loads.
            ZarnSave::SetControl(control);
            GameManager::GameType = type;
            world().LoadSceneNow("GameScene");
            Run(1.0);
            const std::string where = "course, controls " + std::to_string(control);
            ExpectOnScreen(where);
            ExpectApart(where);
            // Each teaching banner over the course in turn.
            {
                const bool boss = type == GameEnum::GameType::ElderDragon;
                engine::scene::Object* root =
                    world().Find(boss ? "Canvas/UI_Tutorial_ElderDragon" : "Teaching/UI_TutorialTrigger");
                ASSERT_NE(root, nullptr);
                for (auto* banner : root->transform().children()) {
                    if (!banner->object().name().starts_with("Tutorial_")) continue;
                    banner->object().SetActive(true);
                    Run(0.1);
                    ExpectOnScreen(where + ", " + banner->object().name());
                    ExpectApart(where + ", " + banner->object().name());
                    // Hidden again before the next one, or two banners would be up together and
                    // could be reported as overlapping.
                    banner->object().SetActive(false);
                }
            }
            ExpectEveryPopupOnScreen();
        }
    EXPECT_GT(checked, 100);
}

}  // namespace
