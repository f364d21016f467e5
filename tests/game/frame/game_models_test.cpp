/*
 * Checks the rules by which the player's progress changes: course unlocking, gold, win records and
 * lasting flags. Each change goes through a static call on the models, which edits the
 * configuration in memory and, where it saves, writes it to the preferences store as JSON text.
 * The tests look at both sides, the live data and the stored string. Both are process-wide, so the
 * fixture has to reset and load them before every test.
 */
#include <climits>

#include <gtest/gtest.h>

#include "game/progression/first_run.h"
#include "game/save/game_models.h"
#include "game/save/game_save.h"
#include "game/save/zarn_save.h"
#include "tests/game/frame/frame_fixture.h"

namespace {

using game::frame::GameModels;
using game::frame::ZarnSave;

class GameModelsTest : public testing_support::FrameTest {
  protected:
    // The base set-up comes first because it provides the fresh store and empties the
    // configuration that is then loaded.
    void SetUp() override {
        FrameTest::SetUp();
        game::progression::FirstRun::Load();
    }
    // Reads the saved text itself, so a change made only in memory does not pass for a saved one.
    std::string Stored() { return prefs().GetString(ZarnSave::kConfigKey); }
};

struct MaxLevelCase {
    int maxLevel;
    int currentLevel;
    int expected;
    bool saves;
};

class SetMaxLevelTest : public GameModelsTest, public testing::WithParamInterface<MaxLevelCase> {};

TEST_P(SetMaxLevelTest, UnlocksOnlyFromTheHighestCourse) {
    const MaxLevelCase& c = GetParam();
    GameModels::GetData().MaxLevel = c.maxLevel;
    GameModels::SetCurrentLevel(c.currentLevel);
    GameModels::SetMaxLevel();
    EXPECT_EQ(GameModels::GetData().MaxLevel, c.expected);
    // A missing key means that nothing was saved, which works because loading from a fresh store
    // does not write the key.
    EXPECT_EQ(prefs().HasKey(ZarnSave::kConfigKey), c.saves);
    if (c.saves) {
        // The trailing comma closes the number, so an expected 5 cannot match a stored 55.
        EXPECT_NE(Stored().find("\"MaxLevel\":" + std::to_string(c.expected) + ","), std::string::npos);
    }
}

// A course unlocks the next one only when it equals MaxLevel: 5 against 7 changes and saves
// nothing, while 7 against 7 gives 8.
INSTANTIATE_TEST_SUITE_P(Cases, SetMaxLevelTest,
                         testing::Values(MaxLevelCase{7, 5, 7, false},      // replaying an older course
                                         MaxLevelCase{7, 7, 8, true},       // the frontier course
                                         MaxLevelCase{0, 0, 1, true},       // the first start
                                         MaxLevelCase{54, 54, 55, true},    // the last one unlocked
                                         MaxLevelCase{55, 55, 55, true}));  // never past 55, still saved

TEST_F(GameModelsTest, IsEndLevelFromTheLastCourse) {
    GameModels::GetData().MaxLevel = 54;
    EXPECT_FALSE(GameModels::IsEndLevel());
    GameModels::GetData().MaxLevel = 55;
    EXPECT_TRUE(GameModels::IsEndLevel());
}

TEST_F(GameModelsTest, GoldNeverGoesBelowZeroNorWraps) {
    // SetMoney adds its argument to the balance: 200 and then -300 would give -100, which is held
    // at 0.
    GameModels::SetMoney(200);
    EXPECT_TRUE(GameModels::IsEnoughMoney(200));
    EXPECT_FALSE(GameModels::IsEnoughMoney(201));
    GameModels::SetMoney(-300);
    EXPECT_EQ(GameModels::GetData().Money, 0);
    EXPECT_NE(Stored().find("\"Money\":0,"), std::string::npos);
    GameModels::SetMoney(INT_MAX);
    GameModels::SetMoney(INT_MAX);
    EXPECT_EQ(GameModels::GetData().Money, INT_MAX);
    // The balance stands at INT_MAX, so adding INT_MIN gives -1, which is again held at 0.
    GameModels::SetMoney(INT_MIN);
    EXPECT_EQ(GameModels::GetData().Money, 0);
}

TEST_F(GameModelsTest, LeaderboardKeepsFirstWinOrderTheLargerTimeAndSummedDeaths) {
    // Course 3 keeps the larger time, 90 over 60, and sums its deaths, 2 + 1 = 3. Course 1 goes
    // from 45 to 50 with 0 + 4 = 4 and stays second, as its first win came later.
    GameModels::AddLeaderboard(3, 90, 2);
    GameModels::AddLeaderboard(1, 45, 0);
    GameModels::AddLeaderboard(3, 60, 1);
    GameModels::AddLeaderboard(1, 50, 4);
    const auto& boards = GameModels::GetData().Leaderboards;
    ASSERT_EQ(boards.size(), 2u);
    EXPECT_EQ(boards[0].Level, 3);
    EXPECT_EQ(boards[0].BestTime, 90);
    EXPECT_EQ(boards[0].NumberDie, 3);
    EXPECT_EQ(boards[1].Level, 1);
    EXPECT_EQ(boards[1].BestTime, 50);
    EXPECT_EQ(boards[1].NumberDie, 4);
    EXPECT_EQ(GameModels::GetLeaderboard(2), nullptr);
    EXPECT_NE(
        Stored().find(
            R"("Leaderboards":[{"Level":3,"BestTime":90,"NumberDie":3},{"Level":1,"BestTime":50,"NumberDie":4}])"),
        std::string::npos);
}

TEST_F(GameModelsTest, ElderDragonAndRatingFlagsStick) {
    EXPECT_FALSE(game::frame::GameSave::IsRate());
    game::frame::GameSave::Rate();
    EXPECT_TRUE(game::frame::GameSave::IsRate());
    GameModels::PassElderDragon();
    // Wiping the memory and loading again imitates a restart, so the flag can only come back if
    // PassElderDragon saved it.
    ZarnSave::ZarnConfig = {};
    game::progression::FirstRun::Load();
    EXPECT_TRUE(GameModels::GetData().IsPassElderDragon);
}

}  // namespace
