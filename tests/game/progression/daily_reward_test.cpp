/*
 * Plays the eight-day gift calendar by fixing today's date and building the menu anew, so that
 * each EnterMenu stands for one menu start. A start on a date later than the stored one moves the
 * day index on by a single step, and a tap pays only for the day the index stands on. Index,
 * claims and gold live in the save and carry over between visits of a test. The last test reads
 * the gift table alone and needs no scene.
 */
#include <gtest/gtest.h>

#include "engine/tween/tweener.h"
#include "game/base/constants.h"
#include "game/progression/daily_reward_models.h"
#include "game/progression/first_run.h"
#include "game/progression/popup_daily_reward.h"
#include "tests/game/progression/progress_fixture.h"

namespace {

using game::frame::GameModels;
using game::progression::DailyRewardModels;
using game::progression::PopupDailyReward;
using game::progression::ProgressPrefabs;

class DailyRewardTest : public testing_support::ProgressTest {
  protected:
    // Enters the menu on that date and opens the calendar.
    void EnterMenu(int y, unsigned m, unsigned d) {
        // The date must be fixed before the menu is built and shown, as entering the menu is what
        // compares it with the stored date.
        Today(y, m, d);
        Visit([](engine::scene::Object* c) { ProgressPrefabs::DailyReward(c); });
        PopupDailyReward::Instance()->Show();
        Run(0.4);
    }
    static std::string Day(int day, const std::string& part = "") {
        // Without a part the path names the slot itself, which is the object that pulses and takes
        // the tap.
        return "PopupDailyReward/PanelMain/Day_" + std::to_string(day) + (part.empty() ? "" : "/" + part);
    }
    // Each day's picture, day 1 first.
    std::vector<std::string> Pictures() {
        // Three pictures tell a slot's state: "gift" for the day that can be taken, "tick" for a
        // taken one and "lock" for the rest, including days that were missed.
        std::vector<std::string> out;
        for (int day = 1; day <= 8; ++day) out.push_back(SpriteAt(Day(day, "MainImage")));
        return out;
    }
    int DayIndex() { return DailyRewardModels::GetData().DayIndex; }
};

TEST_F(DailyRewardTest, TheFirstMenuStartOpensDayOneAndTakingItPaysOnce) {
    EXPECT_EQ(DayIndex(), 0);
    EnterMenu(2026, 3, 1);
    EXPECT_EQ(DayIndex(), 1);
    EXPECT_EQ(Pictures(),
              (std::vector<std::string>{"gift", "lock", "lock", "lock", "lock", "lock", "lock", "lock"}));
    EXPECT_EQ(TextAt(Day(1, "TxtDay")), "D1");
    EXPECT_EQ(TextAt(Day(1, "GoldPanel/TxtGold")), "500");
    // Gifts of a thousand and more are grouped.
    EXPECT_EQ(TextAt(Day(2, "GoldPanel/TxtGold")), "1,000");
    EXPECT_EQ(TextAt(Day(8, "GoldPanel/TxtGold")), "11,000");
    EXPECT_EQ(TextAt(Day(8, "TxtDay")), "D8");
    // Today's slot pulses; the others stand still.
    float highest = 1.0f;
    // The highest scale over 30 frames is kept because the peak falls on no fixed frame. It must
    // pass 1.05 and stay within 1.1, with a little room for rounding.
    for (int frame = 0; frame < 30; ++frame) {
        Frames(1);
        highest = std::max(highest, ScaleAt(Day(1)));
    }
    EXPECT_GT(highest, 1.05f);
    EXPECT_LE(highest, 1.1f + 1e-4f);
    EXPECT_FLOAT_EQ(ScaleAt(Day(2)), 1.0f);

    const int before = GameModels::GetData().Money;
    TapAt(Day(1));
    EXPECT_EQ(GameModels::GetData().Money, before + 500);
    EXPECT_EQ(TextAt("UI_PanelGold/TxtGold"), std::to_string(before + 500));
    EXPECT_EQ(SpriteAt(Day(1, "MainImage")), "tick");
    EXPECT_FALSE(ShownAt(Day(1, "GoldPanel")));
    EXPECT_TRUE(ShownAt(Day(1, "ClaimPanel")));
    // Once the gift is taken the pulse must end and leave the slot at its normal size, not at
    // whatever scale it had when tapped.
    Run(0.5);
    EXPECT_FLOAT_EQ(ScaleAt(Day(1)), 1.0f);
    // A taken and a locked slot answer nothing.
    TapAt(Day(1));
    TapAt(Day(2));
    EXPECT_EQ(GameModels::GetData().Money, before + 500);
    EXPECT_EQ(DailyRewardModels::GetData().Owners.size(), 1u);

    // The menu entered again the same day moves nothing on.
    EnterMenu(2026, 3, 1);
    EXPECT_EQ(DayIndex(), 1);
    EXPECT_EQ(Pictures()[0], "tick");
    EXPECT_EQ(Pictures()[1], "lock");
}

TEST_F(DailyRewardTest, AnUntakenDayIsLostButDaysAwayFromTheMenuAreNot) {
    EnterMenu(2026, 3, 1);
    TapAt(Day(1));
    EnterMenu(2026, 3, 2);
    EXPECT_EQ(DayIndex(), 2);
    EXPECT_EQ(Pictures()[1], "gift");
    // Day 2 is left untaken; the player stays away for three days.
    EnterMenu(2026, 3, 5);
    // Three days lie between the visits, yet the index goes from 2 to 3: it counts menu starts on
    // new dates, not calendar days.
    EXPECT_EQ(DayIndex(), 3);
    EXPECT_EQ(Pictures(),
              (std::vector<std::string>{"tick", "lock", "gift", "lock", "lock", "lock", "lock", "lock"}));
    const int before = GameModels::GetData().Money;
    TapAt(Day(2));
    // The missed day 2 has gone back to a lock, and tapping it pays nothing.
    EXPECT_EQ(GameModels::GetData().Money, before);
    TapAt(Day(3));
    EXPECT_EQ(GameModels::GetData().Money, before + 2000);
    // A clock set back gives no day until it passes the stored date again.
    EnterMenu(2026, 3, 4);
    // March 4 lies before the stored March 5, so the index stays; March 6 is later and moves it to
    // 4.
    EXPECT_EQ(DayIndex(), 3);
    EnterMenu(2026, 3, 6);
    EXPECT_EQ(DayIndex(), 4);
    // The day change is stored with the save's settings.
    EXPECT_EQ(prefs().GetString(game::frame::Constants::DailyRewardKey), "2026-03-06");
}

TEST_F(DailyRewardTest, TheCalendarEndsOnDayEightAndThenGivesNothing) {
    // Setting the index directly saves six visits. Nothing is claimed on the way, so days 1 to 7
    // all show a lock at the end.
    DailyRewardModels::GetData().DayIndex = 6;
    EnterMenu(2026, 3, 1);
    EXPECT_EQ(DayIndex(), 7);
    EXPECT_FALSE(DailyRewardModels::IsEndDailyReward());
    EnterMenu(2026, 3, 2);
    EXPECT_EQ(DayIndex(), 8);
    // The end is reached with the index at 8, before that day's gift is taken; the gift can still
    // be claimed below.
    EXPECT_TRUE(DailyRewardModels::IsEndDailyReward());
    const int before = GameModels::GetData().Money;
    TapAt(Day(8));
    EXPECT_EQ(GameModels::GetData().Money, before + 11000);
    EnterMenu(2026, 3, 3);
    // A new date no longer moves the index, which would otherwise point to a ninth day.
    EXPECT_EQ(DayIndex(), 8);
    for (int day = 1; day <= 8; ++day) {
        SCOPED_TRACE(day);
        TapAt(Day(day));
        EXPECT_FALSE(DailyRewardModels::IsCanClaim(day));
    }
    EXPECT_EQ(GameModels::GetData().Money, before + 11000);
    EXPECT_EQ(Pictures(),
              (std::vector<std::string>{"lock", "lock", "lock", "lock", "lock", "lock", "lock", "tick"}));
    // The calendar survives a restart of the app.
    game::frame::ZarnSave::ZarnConfig = {};
    // With the copy in memory emptied, Init has to bring the index and the claim back from the
    // store.
    game::progression::FirstRun::Init();
    EXPECT_EQ(DayIndex(), 8);
    EXPECT_TRUE(DailyRewardModels::IsClaimed(8));
}

TEST(DailyRewardModelsTest, TheTableAndItsLookUps) {
    const auto& list = DailyRewardModels::DataList();
    ASSERT_EQ(list.size(), 8u);
    const int gold[] = {500, 1000, 2000, 3000, 4000, 9000, 10000, 11000};
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(list[static_cast<std::size_t>(i)].Day, i + 1);
        EXPECT_EQ(list[static_cast<std::size_t>(i)].Gold, gold[i]);
        // The null check stops the test before the next line reads through the pointer.
        ASSERT_NE(DailyRewardModels::GetConfig(i + 1), nullptr);
        EXPECT_EQ(DailyRewardModels::GetConfig(i + 1)->Gold, gold[i]);
    }
    // Days count from 1, so 0 and 9 are the nearest values outside the table on either side, and
    // both give null.
    EXPECT_EQ(DailyRewardModels::GetConfig(0), nullptr);
    EXPECT_EQ(DailyRewardModels::GetConfig(9), nullptr);
}

}  // namespace
