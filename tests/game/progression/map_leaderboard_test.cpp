/*
 * Checks two menu popups against progress written to the save beforehand: the course map and the
 * leaderboard. On the map, the highest and the current course decide how each slot looks, whether
 * it can be played and where the strip opens; a tap then either raises a notice or starts the
 * course. The leaderboard builds its rows once per visit, so entries added later appear only after
 * the menu is built again. Both fixtures therefore set up the save first, then visit, show and let
 * some time run.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "game/flow/game_manager.h"
#include "game/i18n/localization.h"
#include "game/progression/level_slot.h"
#include "game/progression/popup_leaderboard.h"
#include "game/progression/popup_map.h"
#include "game/sound/sound_settings.h"
#include "game/ui/ui_extensions.h"
#include "tests/game/progression/progress_fixture.h"

namespace {

using engine::scene::Object;
using game::frame::GameModels;
using game::progression::LevelSlot;
using game::progression::PopupLeaderboard;
using game::progression::PopupMap;
using game::progression::ProgressPrefabs;

class MapTest : public testing_support::ProgressTest {
  protected:
    void OpenMap(int maxLevel, int current) {
        Progress(maxLevel, current);
        Visit([](Object* c) {
            ProgressPrefabs::Map(c);
            // The map answers a tap on a locked course through the confirm popup, so the scene
            // needs one beside it.
            game::ui::UiPrefabs::Confirm(c);
        });
        map = PopupMap::Instance();
        map->Show();
        Run(0.4);
    }
    static std::string Slot(int level, const std::string& part = "") {
        return "PopupMap/PanelMain/Scroll/Viewport/Content/LevelSlot_" + std::to_string(level) +
               (part.empty() ? "" : "/" + part);
    }
    LevelSlot& SlotOf(int level) { return *At(Slot(level)).GetBehaviour<LevelSlot>(); }
    // How far the slot's centre stands from the middle of the view, in view units.
    float OffCentre(int level) {
        // The slot's bounds are brought into the view's own space, which takes the scroll offset
        // into account and puts both centres in the same units. A positive result lies to the
        // right of the middle.
        const engine::ui::RectTransform* view = map->Scroll->viewRect();
        const auto box = game::ui::UIExtensions::TransformBoundsTo(
            At(Slot(level)).GetBehaviour<engine::ui::RectTransform>(), *view);
        return box.center.x - view->rect().center().x;
    }
    float Pulse(int level) {
        // Starting at 1 means that a slot that never grows gives exactly 1. The call moves the
        // scene on by 40 frames.
        float highest = 1.0f;
        for (int frame = 0; frame < 40; ++frame) {
            Frames(1);
            highest = std::max(highest, ScaleAt(Slot(level)));
        }
        return highest;
    }

    PopupMap* map = nullptr;
};

TEST_F(MapTest, ANewPlayerSeesCourseOneCurrentAndTheRestLocked) {
    OpenMap(1, 1);
    // Stops the test if slots are missing, since the helpers below look each one up by path and
    // use what they find.
    ASSERT_EQ(map->Slots.size(), 55u);
    EXPECT_EQ(SpriteAt(Slot(1)), "level_current");
    EXPECT_TRUE(SlotOf(1).IsPlay());
    EXPECT_TRUE(ShownAt(Slot(1, "TxtLevel")));
    EXPECT_GT(Pulse(1), 1.02f);
    for (int level = 2; level <= 55; ++level) {
        SCOPED_TRACE(level);
        EXPECT_EQ(SpriteAt(Slot(level)), "level_lock");
        EXPECT_FALSE(SlotOf(level).IsPlay());
        EXPECT_FALSE(ShownAt(Slot(level, "TxtLevel")));
    }
    EXPECT_FLOAT_EQ(ScaleAt(Slot(2)), 1.0f);
    // Course 1 cannot stand in the middle: the strip stops at its start.
    EXPECT_NEAR(map->Scroll->horizontalNormalizedPosition(), 0.0f, 1e-4f);
}

TEST_F(MapTest, OpenCoursesUpToTheHighestAndTheCurrentOnePulses) {
    OpenMap(10, 4);
    for (int level = 1; level <= 55; ++level) {
        SCOPED_TRACE(level);
        EXPECT_EQ(SlotOf(level).IsPlay(), level <= 10);
        // The current course is tested first, because 4 is also within the open 10 and would
        // otherwise be expected as passed.
        EXPECT_EQ(SpriteAt(Slot(level)), level == 4    ? "level_current"
                                         : level <= 10 ? "level_pass"
                                                       : "level_lock");
    }
    EXPECT_EQ(TextAt(Slot(10, "TxtLevel")), "10");
    EXPECT_GT(Pulse(4), 1.02f);
    // Being the highest open course does not make a slot pulse; only the current one does.
    EXPECT_FLOAT_EQ(ScaleAt(Slot(10)), 1.0f);
}

TEST_F(MapTest, TheMapOpensCentredOnTheCurrentCourseAndStopsAtEitherEnd) {
    OpenMap(40, 30);
    // Course 30 has enough strip on both sides to stand in the middle, give or take one view unit.
    EXPECT_NEAR(OffCentre(30), 0.0f, 1.0f);
    EXPECT_GT(map->Scroll->horizontalNormalizedPosition(), 0.0f);
    EXPECT_LT(map->Scroll->horizontalNormalizedPosition(), 1.0f);
    OpenMap(55, 55);
    EXPECT_NEAR(map->Scroll->horizontalNormalizedPosition(), 1.0f, 1e-4f);
    EXPECT_EQ(SpriteAt(Slot(55)), "level_current");
    // The last course cannot be centred either, so it is enough that its centre lies left of the
    // view's right edge, half a width from the middle.
    EXPECT_LT(OffCentre(55), map->Scroll->viewRect()->rect().size().x * 0.5f);
}

TEST_F(MapTest, ALockedCourseAnswersWithANoticeAndAnOpenOneStarts) {
    OpenMap(10, 4);
    int chosen = 0;
    auto connection = map->CourseChosen.Subscribe([&chosen] { ++chosen; });
    game::sound::SoundSettings::SetSound(false);
    // With courses open up to 10, slot 11 is the first locked one.
    TapAt(Slot(11));
    EXPECT_EQ(Sounds("sfx_click"), 1);
    EXPECT_TRUE(ShownAt("PopupConfirm/PanelMain"));
    EXPECT_EQ(TextAt("PopupConfirm/PanelMain/TxtMessage"), game::i18n::Tr(LevelSlot::kLockedMessage));
    // A notice has nothing to decide, so the popup shows Yes alone.
    EXPECT_FALSE(ShownAt("PopupConfirm/PanelMain/Buttons/OnClickNo"));
    EXPECT_TRUE(ShownAt("PopupConfirm/PanelMain/Buttons/OnClickYes"));
    EXPECT_EQ(chosen, 0);
    EXPECT_EQ(GameModels::GetCurrentLevel(), 4);

    // Another game type is set first, so that finding Parkour afterwards proves the tap on the
    // slot set it.
    game::frame::GameManager::GameType = game::frame::GameEnum::GameType::ElderDragon;
    // The notice is still open, but TapAt presses the button directly and is not held back by what
    // lies over it.
    TapAt(Slot(7));
    EXPECT_EQ(chosen, 1);
    EXPECT_EQ(GameModels::GetCurrentLevel(), 7);
    EXPECT_EQ(game::frame::GameManager::GameType, game::frame::GameEnum::GameType::Parkour);
    // The new scene is in place only after a frame. The map belongs to the old one, so nothing of
    // it is used from here on.
    Frames(1);
    EXPECT_EQ(world().activeSceneName(), "LoadingScene");
}

class LeaderboardTest : public testing_support::ProgressTest {
  protected:
    void Open() {
        Visit([](Object* c) { ProgressPrefabs::Leaderboard(c); });
        board = PopupLeaderboard::Instance();
        board->Show();
        Run(0.4);
    }
    // Each row's three texts, top to bottom.
    std::vector<std::string> Rows() {
        std::vector<std::string> out;
        Object& content = At("PopupLeaderboard/PanelMain/Scroll/Viewport/Content");
        // The start value lies above every row. Each row must then be strictly lower than the one
        // before, which ties the order of the children to the order seen on screen.
        float lastY = 1e9f;
        for (auto* row : content.transform().children()) {
            auto* t = row->object().transform().Find("TxtLevel");
            out.push_back(t->object().GetBehaviour<engine::ui::Text>()->text + " " +
                          row->Find("TxtBestTime")->object().GetBehaviour<engine::ui::Text>()->text + " " +
                          row->Find("TxtNumberDie")->object().GetBehaviour<engine::ui::Text>()->text);
            const float y = row->object().GetBehaviour<engine::ui::RectTransform>()->canvasPosition().y;
            EXPECT_LT(y, lastY) << "rows run top to bottom";
            lastY = y;
        }
        return out;
    }
    PopupLeaderboard* board = nullptr;
};

TEST_F(LeaderboardTest, ANewPlayerHasAnEmptyBoard) {
    Open();
    EXPECT_EQ(board->RowCount(), 0u);
    EXPECT_TRUE(Rows().empty());
    EXPECT_TRUE(ShownAt("PopupLeaderboard/PanelMain/TxtEmpty"));
}

TEST_F(LeaderboardTest, RowsKeepTheStoredOrderAndAreBuiltOncePerVisit) {
    Progress(5, 5);
    GameModels::AddLeaderboard(3, 90, 2);
    GameModels::AddLeaderboard(1, 45, 0);
    GameModels::AddLeaderboard(4, 3725, 11);
    // A second entry for course 3 joins the existing row instead of adding one: the row keeps its
    // first place and its deaths become 2 + 1 = 3.
    GameModels::AddLeaderboard(3, 60, 1);
    Open();
    const std::vector<std::string> rows{"3 01:30 3", "1 00:45 0", "4 02:05 11"};
    EXPECT_EQ(Rows(), rows);
    EXPECT_FALSE(ShownAt("PopupLeaderboard/PanelMain/TxtEmpty"));
    board->Hide();
    Run(0.5);
    GameModels::AddLeaderboard(2, 30, 0);
    board->Show();
    Run(0.4);
    // Hiding and showing within one visit does not rebuild the rows, so course 2 is not there yet.
    EXPECT_EQ(Rows(), rows);
    // The next visit shows the new course.
    Open();
    EXPECT_EQ(Rows().size(), 4u);
    // Course 2 comes last although its number is lower than 3 and 4: rows follow the order in
    // which courses were added.
    EXPECT_EQ(Rows().back(), "2 00:30 0");
}

}  // namespace
