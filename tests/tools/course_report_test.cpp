#include <gtest/gtest.h>

#include "content/courses/course_par.h"
#include "engine/kit/movement_envelope.h"
#include "tools/coursebot/course_report.h"

namespace {

using content::courses::Block;
using content::courses::CourseDef;
using content::courses::RouteStep;
using tools::coursebot::CourseMeasures;

// A start pad and one landing `gap` blocks on, `rise` higher (or lower), `width` wide.
CourseDef TwoPads(float gap, float rise, float width) {
    // The start pad spans -2 to 3 in x and z with its top at height 0. The landing begins at z = 3
    // + gap, is 2 deep and has its top at rise, so the route aims at its middle, z = 4 + gap.
    CourseDef c;
    c.name = "Level_9";
    c.start = {0.5f, 0.0f, 0.5f};
    c.blocks.push_back(Block{{-2, -1, -2}, {5, 1, 5}, "stone"});
    c.blocks.push_back(Block{{0, rise - 1, 3 + gap}, {width, 1, 2}, "stone"});
    c.route.push_back(RouteStep{{width * 0.5f, rise, 4 + gap}, true, true, std::nullopt, 0.0f, -1, {}});
    return c;
}

TEST(CourseReportTest, JumpsAreMeasuredAgainstTheSprintReach) {
    namespace env = engine::kit::envelope;
    const float flatReach = env::kSprintSpeed * env::kAirTime;
    // The expected use is the gap plus 0.3, divided by the sprint reach. For the drop of 2 the
    // flight time solves v*t - g*t*t/2 = -2, which puts v*v + 4*g under the root.
    struct Case {
        float gap, rise, width;
        float use;
    } cases[] = {
        {3, 0, 1, 3.3f / flatReach},
        {1, 0, 3, 1.3f / flatReach},
        // Two blocks down the flight lasts longer: a 4-gap uses less of the reach than flat.
        {4, -2, 2,
         4.3f / (env::kSprintSpeed *
                 (env::kJumpSpeed + std::sqrt(env::kJumpSpeed * env::kJumpSpeed + 4 * env::kGravity)) /
                 env::kGravity)},
    };
    for (const Case& k : cases) {
        tools::coursebot::RunResult run;
        run.completed = true;
        run.seconds = 10.0;
        const CourseMeasures m = tools::coursebot::Measure(TwoPads(k.gap, k.rise, k.width), run);
        EXPECT_FLOAT_EQ(m.widestGap, k.gap);
        // The landing is 2 deep, so the shorter side counts: widths 1, 2 and 3 give 1, 2 and 2.
        EXPECT_FLOAT_EQ(m.narrowestLanding, std::min(k.width, 2.0f));
        EXPECT_NEAR(m.envelopeUse, k.use, 1e-4f) << "gap " << k.gap;
        // The course has a single jump, so the share of hard ones is either nothing or all, split
        // at a use of 0.75.
        EXPECT_EQ(m.hardShare, k.use > 0.75f ? 1.0f : 0.0f);
    }
}

TEST(CourseReportTest, TheLongestStretchCountsFromTheStartAndToTheFinish) {
    tools::coursebot::RunResult run;
    run.seconds = 80.0;
    // Over 80 seconds, touches at 10 and 35 leave stretches of 10, 25 and 45, so the last one
    // wins. Touches at 30 and 50 leave 30, 20 and 30, and no touch leaves the whole run.
    for (const auto& [touches, longest] : {std::pair{std::vector<double>{10, 35}, 45.0},
                                           {std::vector<double>{30, 50}, 30.0},
                                           {std::vector<double>{}, 80.0}}) {
        run.checkpointSeconds = touches;
        EXPECT_DOUBLE_EQ(tools::coursebot::Measure(TwoPads(1, 0, 3), run).longestStretch, longest);
    }
}

TEST(CourseReportTest, AScoreWellAboveTheCourseFiveLaterIsASpike) {
    auto course = [](int n, float score) {
        CourseMeasures m;
        m.number = n;
        m.name = "Level_" + std::to_string(n);
        m.score = score;
        return m;
    };
    // Easing by less than the margin is a breather; more is a spike; courses without a
    // partner five later are not compared.
    EXPECT_TRUE(tools::coursebot::Spikes({course(1, 50), course(6, 46), course(51, 90)}, 5.0f).empty());
    // Partners are found by course number, not by place in the list. Course 6 is 6 points below
    // course 1, more than the margin of 5, while course 7 is above course 2 and gives nothing.
    const auto spikes =
        tools::coursebot::Spikes({course(1, 50), course(6, 44), course(2, 40), course(7, 60)}, 5.0f);
    ASSERT_EQ(spikes.size(), 1u);
    // rfind with position 0 matches only at the start of the text.
    EXPECT_EQ(spikes[0].rfind("Level_1 scores 50.0", 0), 0u) << spikes[0];
    // Harder everything scores higher.
    CourseMeasures easy = course(1, 0), hard = course(1, 0);
    easy.topFiveUse = 0.5f;
    easy.narrowestLanding = 3;
    easy.longestStretch = 15;
    easy.seconds = 40;
    hard = easy;
    hard.topFiveUse = 0.9f;
    EXPECT_GT(tools::coursebot::Score(hard), tools::coursebot::Score(easy));
    // Reset before the second comparison, so that only the landing differs.
    hard = easy;
    hard.narrowestLanding = 1;
    EXPECT_GT(tools::coursebot::Score(hard), tools::coursebot::Score(easy));
}

// A fight's row: the bot's time and deaths, its closest enemy, the share of its time with
// one near, and when the idle player died ("never" when it outlived the run).
TEST(CourseReportTest, AFightRowTellsHowCloseTheEnemiesCameAndWhenStandingStillKills) {
    tools::coursebot::RunResult bot;
    bot.name = "Level_15";
    bot.completed = true;
    bot.seconds = 40.0;
    bot.deaths = 2;
    bot.closestEnemy = 0.84f;
    bot.nearSeconds = 10.0;
    tools::coursebot::RunResult idle;
    idle.firstDeathSeconds = 12.25;
    const auto f = tools::coursebot::MeasureFight(bot, idle);
    EXPECT_EQ(f.number, 15);
    EXPECT_FLOAT_EQ(f.nearShare, 0.25f);
    const std::string table = tools::coursebot::FightTable({f, tools::coursebot::MeasureFight(bot, {})});
    EXPECT_NE(table.find("| 15 | 40.0 | 2 | 0.8 | 25% | 12.2 |"), std::string::npos) << table;
    EXPECT_NE(table.find("| 15 | 40.0 | 2 | 0.8 | 25% | never |"), std::string::npos) << table;
}

}  // namespace

TEST(CourseReportTest, ACourseAboveAllTenParkourCoursesAfterItIsAPeak) {
    auto course = [](int n, float score, bool fight = false) {
        CourseMeasures m;
        m.number = n;
        m.name = "Level_" + std::to_string(n);
        m.score = score;
        m.fight = fight;
        return m;
    };
    // Twelve parkour courses and a fight: course 1 is compared with 2..11 (the fight, however
    // hard, is not on the ladder), course 2 with 3..12; the rest have fewer than ten after them.
    auto ladder = [&](float first, float twelfth) {
        std::vector<CourseMeasures> c;
        c.push_back(course(1, first));
        for (int n = 2; n <= 11; ++n) c.push_back(course(n, 40.0f));
        c.push_back(course(12, twelfth));
        c.push_back(course(5, 99.0f, true));
        return c;
    };
    EXPECT_TRUE(tools::coursebot::Peaks(ladder(40.0f, 10.0f)).empty());  // equal is no peak
    const auto peaks = tools::coursebot::Peaks(ladder(41.0f, 10.0f));
    ASSERT_EQ(peaks.size(), 1u);
    EXPECT_EQ(peaks[0].rfind("Level_1 scores 41.0", 0), 0u) << peaks[0];
    // The last ten are never peaks, however they fall.
    EXPECT_TRUE(tools::coursebot::Peaks(ladder(40.0f, 90.0f)).empty());
}

TEST(CourseReportTest, ParIsTheBotTimeWithItsMarginAndIsChecked) {
    struct Case {
        double bot;
        int par;
    } cases[] = {{33.4, 50}, {35.0, 50}, {35.8, 55}, {12.2, 20}, {0.0, 5}};
    for (const Case& c : cases) EXPECT_EQ(content::courses::ParFromBotSeconds(c.bot), c.par) << c.bot;
    using tools::coursebot::CoursePar;
    const auto problems = tools::coursebot::ParProblems(
        {CoursePar{"Level_1", true, 33.4, 50}, CoursePar{"Level_2", true, 37.0, 0},
         CoursePar{"Level_3", true, 41.0, 40}, CoursePar{"Level_4", false, 300.0, 60}});
    ASSERT_EQ(problems.size(), 2u);
    EXPECT_EQ(problems[0], "Level_2 has no par");
    EXPECT_EQ(problems[1], "Level_3's par of 40 s is quicker than the bot");
}
