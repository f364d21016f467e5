/*
 * Checks how stars are earned, stored and shown. StarRules turns a run into a set of flag bits,
 * and StarModels merges those bits into the course's stored record and keeps the quickest time.
 * The map and the times list then light as many stars as there are bits. Records live under their
 * own key, apart from the save document, so the tests set course progress and stars separately.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/ui/image.h"
#include "game/progression/level_slot.h"
#include "game/progression/popup_leaderboard.h"
#include "game/progression/popup_map.h"
#include "game/progression/star_models.h"
#include "game/save/zarn_save.h"
#include "game/ui/ui_stars.h"
#include "tests/game/progression/progress_fixture.h"

namespace {

using engine::scene::Object;
using game::frame::GameModels;
using game::progression::ProgressPrefabs;
using game::progression::StarModels;
using game::progression::StarRules;
using game::progression::StarRun;

// Finishing always earns its star, and the other two are judged independently of each other. The
// par is inclusive, so 60 seconds against 60 earns it, while a par of 0 gives no par star even to
// a win in 1 second.
TEST(StarRulesTest, EachStarHasItsOwnRule) {
    constexpr int W = StarRules::kFinished, H = StarRules::kNoHeartLost, P = StarRules::kWithinPar;
    struct Case {
        const char* what;
        int heartsLost, seconds, par;
        int stars;
    } cases[] = {
        {"a win alone", 2, 80, 60, W},       {"without losing a heart", 0, 80, 60, W | H},
        {"within par", 1, 59, 60, W | P},    {"exactly at par", 3, 60, 60, W | P},
        {"all three", 0, 41, 60, W | H | P}, {"a course without a par", 0, 1, 0, W | H},
    };
    for (const Case& c : cases) {
        const int stars = StarRules::Earned({"Level_3", c.heartsLost, c.seconds, c.par});
        EXPECT_EQ(stars, c.stars) << c.what;
        // Each star is one bit, so the number of set bits is the number of stars: W | P counts as
        // 2 whatever the value of the mask.
        EXPECT_EQ(StarRules::Count(stars), std::popcount(static_cast<unsigned>(c.stars))) << c.what;
    }
}

class StarsTest : public testing_support::ProgressTest {
  protected:
    static int Lit(Object& row) { return row.GetBehaviour<game::ui::UI_Stars>()->Lit(); }
};

// A fight and the boss keep their stars as a parkour course does; stars add up over wins,
// the quickest time stays, and none of it touches the save document.
TEST_F(StarsTest, WinsAddTheirStarsToTheCourseAndTheTotal) {
    Progress(12, 12);
    const std::string config = prefs().GetString(game::frame::ZarnSave::kConfigKey);
    // Two hearts lost and 50 seconds against a par of 45 leave just the star for finishing.
    const auto first = StarModels::RecordWin({"Level_10", 2, 50, 45});
    EXPECT_EQ(first.earned, StarRules::kFinished);
    EXPECT_EQ(first.before, 0);
    // This win loses no heart but is slower, so it adds the heart star while the fastest time
    // stays 50 and not 70.
    const auto second = StarModels::RecordWin({"Level_10", 0, 70, 45});
    EXPECT_EQ(second.before, StarRules::kFinished);
    EXPECT_EQ(second.after, StarRules::kFinished | StarRules::kNoHeartLost);
    EXPECT_EQ(second.fastest, 50);
    StarModels::RecordWin({std::string(StarModels::kBossCourse), 0, 60, 70});
    EXPECT_EQ(StarModels::Get("Level_10").Stars, StarRules::kFinished | StarRules::kNoHeartLost);
    EXPECT_EQ(StarModels::Get(StarModels::kBossCourse).Stars, StarRules::kAll);
    EXPECT_EQ(StarModels::Get("Level_11").Stars, 0);
    // Two stars from Level_10 and three from the boss course.
    EXPECT_EQ(StarModels::Total(), 5);
    EXPECT_EQ(StarModels::MaxTotal(), 168);
    EXPECT_EQ(prefs().GetString(game::frame::ZarnSave::kConfigKey), config);
    // Stars holds the mask and not the count: 3 is the two lowest bits, so two stars, and 7 is all
    // three.
    EXPECT_EQ(prefs().GetString(StarModels::kKey),
              R"({"Level_10":{"Stars":3,"Fastest":50},"Level_ElderDragon":{"Stars":7,"Fastest":60}})");
}

TEST_F(StarsTest, ADamagedRecordIsDroppedWithOneLogLine) {
    std::vector<std::string> lines;
    // The sink writes into the local lines, so the previous one has to be put back before the test
    // returns.
    const auto previous = engine::core::SetLogSink([&](std::string_view l) { lines.emplace_back(l); });
    struct Case {
        const char* text;
        int total;  // what survives
    } cases[] = {
        {"{not json", 0},
        {"[1,2,3]", 0},
        {R"({"Level_1":{"Stars":7},"Level_2":{"Stars":99},"Level_3":"x","Level_4":{"Stars":1,"Fastest":-5}})",
         3},
    };
    for (const Case& c : cases) {
        lines.clear();
        prefs().SetString(StarModels::kKey, c.text);
        // In the third text only Level_1 survives, with mask 7 for three stars; the mask of 99,
        // the plain string and the negative time are each dropped.
        EXPECT_EQ(StarModels::Total(), c.total) << c.text;
        EXPECT_EQ(StarModels::Total(), c.total) << c.text;  // read again: no second line
        // Three bad records in one document still make a single line.
        EXPECT_EQ(lines.size(), 1u) << c.text;
        if (!lines.empty()) {
            EXPECT_EQ(lines[0].rfind("[StarModels] - damaged star record dropped", 0), 0u) << lines[0];
        }
        // The next win writes a clean record over it.
        StarModels::RecordWin({"Level_9", 0, 10, 20});
        // The new win earns all three stars on top of what survived: 0 + 3 for the unreadable
        // texts, 3 + 3 for the last.
        EXPECT_EQ(StarModels::Total(), c.total + 3) << c.text;
    }
    engine::core::SetLogSink(previous);
}

TEST_F(StarsTest, TheMapShowsStarsUnderTheNumberOfWonCoursesOnly) {
    Progress(4, 4);
    // The three wins are chosen to give 3, 2 and 1 stars: all rules met, then a heart lost, then a
    // heart lost and 90 seconds over a par of 50.
    StarModels::RecordWin({"Level_1", 0, 30, 50});
    StarModels::RecordWin({"Level_2", 1, 30, 50});
    StarModels::RecordWin({"Level_3", 1, 90, 50});
    Visit([](Object* c) {
        ProgressPrefabs::Map(c);
        game::ui::UiPrefabs::Confirm(c);
    });
    game::progression::PopupMap::Instance()->Show();
    Run(0.4);
    auto row = [&](int level) -> Object& {
        return At("PopupMap/PanelMain/Scroll/Viewport/Content/LevelSlot_" + std::to_string(level) +
                  "/UI_Stars");
    };
    EXPECT_EQ(Lit(row(1)), 3);
    EXPECT_EQ(Lit(row(2)), 2);
    EXPECT_EQ(Lit(row(3)), 1);
    // A visible row needs its parents active as well, while a hidden one must be off by its own
    // flag, so that an inactive parent cannot pass for it.
    for (int level : {1, 2, 3}) EXPECT_TRUE(row(level).activeInHierarchy()) << level;
    // The current course, not yet won, and locked courses show none.
    for (int level : {4, 5}) EXPECT_FALSE(row(level).activeSelf()) << level;
}

TEST_F(StarsTest, TheTimesListShowsTheQuickestWinAndTheStars) {
    Progress(3, 3);
    GameModels::AddLeaderboard(1, 80, 1);
    GameModels::AddLeaderboard(1, 40, 0);  // the leaderboard keeps the larger, 80
    GameModels::AddLeaderboard(2, 65, 0);  // won before stars were kept
    StarModels::RecordWin({"Level_1", 1, 80, 60});
    StarModels::RecordWin({"Level_1", 0, 40, 60});
    Visit([](Object* c) { ProgressPrefabs::Leaderboard(c); });
    game::progression::PopupLeaderboard::Instance()->Show();
    Run(0.4);
    Object& content = At("PopupLeaderboard/PanelMain/Scroll/Viewport/Content");
    std::vector<std::string> times;
    std::vector<int> stars;
    for (auto* r : content.transform().children()) {
        times.push_back(r->Find("TxtBestTime")->object().GetBehaviour<engine::ui::Text>()->text);
        stars.push_back(Lit(r->Find("UI_Stars")->object()));
    }
    // Course 1 shows the 40 seconds of its star record and not the leaderboard's 80. Course 2 has
    // no star record, so its time comes from the leaderboard, 65 seconds as 01:05, with no star
    // lit.
    EXPECT_EQ(times, (std::vector<std::string>{"00:40", "01:05"}));
    EXPECT_EQ(stars, (std::vector<int>{3, 0}));
}

}  // namespace
