/*
 * Pins the name, parameter and value type of the analytics events that the game sends. The static
 * senders read the course number from the stored current_level and pass one event to the installed
 * SDK, which here is a recorder. Some of them first look at FirebaseExecute::isFirebaseInitialized
 * and drop the event while it is false; others send regardless. An error thrown by the SDK is
 * turned into a log line.
 */
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/prefs/store.h"
#include "game/analytics/firebase_execute.h"
#include "game/analytics/game_analytic.h"
#include "services/analytics/recording_analytics.h"
#include "services/dispatch/provider.h"
#include "tests/support/engine_fixture.h"

namespace {

using game::analytics::FirebaseExecute;
using game::analytics::GameAnalytic;
using services::analytics::Parameter;

// Starts each test with the Firebase flag down, since it is static and would otherwise keep the
// value of the test before. Tests that need guarded events raise it themselves.
class GameAnalyticTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        FirebaseExecute::isFirebaseInitialized = false;
    }
    void SetLevel(int n) { engine().prefs().SetInt("current_level", n); }

    services::analytics::RecordingAnalytics sdk;
    services::dispatch::ScopedProvider<services::analytics::AnalyticsSdk> slot{&sdk};
};

// The flag stays false here, so both events prove that they are not guarded. The funnel event
// carries the course in its name and has no parameter, while PlayLevel has a fixed name and
// carries the course as an integer.
TEST_F(GameAnalyticTest, CourseStartSendsTheFunnelThenThePlayEventBeforeStartUp) {
    SetLevel(1);
    GameAnalytic::PlayLevelFunnel();
    GameAnalytic::PlayLevel();
    ASSERT_EQ(sdk.Names(), (std::vector<std::string>{"Play_1", "PlayLevel"}));
    EXPECT_TRUE(sdk.events[0].parameters.empty());
    ASSERT_EQ(sdk.events[1].parameters.size(), 1u);
    EXPECT_EQ(sdk.events[1].parameters[0].name, "Play");
    EXPECT_EQ(std::get<std::int64_t>(sdk.events[1].parameters[0].value), 1);
}

TEST_F(GameAnalyticTest, EveryEventHasItsNameParameterAndType) {
    SetLevel(12);
    // Raised so that guarded and unguarded senders can share one table.
    FirebaseExecute::isFirebaseInitialized = true;
    // One sender with the single event it must produce. An empty parameter name means that the
    // event has no parameters, and value then stays monostate and is not read.
    struct Row {
        std::function<void()> send;
        std::string name;
        std::string parameter;
        std::variant<std::monostate, std::int64_t, std::string> value;
    };
    const std::vector<Row> rows = {
        {GameAnalytic::PlayLevelFunnel, "Play_12", "", {}},
        {GameAnalytic::PlayLevel, "PlayLevel", "Play", std::int64_t{12}},
        {GameAnalytic::PlayLoseLevelFunnel, "PlayLose_12", "", {}},
        {GameAnalytic::PlayLevelLose, "PlayLose", "PlayLose", std::int64_t{12}},
        {GameAnalytic::NumberDie, "NumberDie", "LevelNumberDie", std::int64_t{12}},
        {[] { GameAnalytic::WinWithLives(7); }, "Win", "WinWithLives", std::string("12_7")},
        {[] { GameAnalytic::WatchAds(3); }, "WatchAds", "AdsSuccess", std::int64_t{3}},
        {GameAnalytic::InterAds, "i_inter", "", {}},
        {GameAnalytic::InterShowError, "i_inter_error", "", {}},
        {GameAnalytic::InterLoadError, "i_inter_load_error", "", {}},
        {GameAnalytic::RewardAds, "i_reward", "", {}},
        {GameAnalytic::InterRewardAds, "i_inter_reward", "", {}},
        {GameAnalytic::BannerAds, "i_banner", "", {}},
        {GameAnalytic::OpenAds, "i_open_ads", "", {}},
        {[] { GameAnalytic::RewardBackFillAds(0); }, "i_reward_bf", "", {}},
        {[] { GameAnalytic::RewardBackFillAds(1); }, "i_reward_bf_m", "", {}},
        {[] { GameAnalytic::RewardBackFillAds(2); }, "i_reward_bf_ap", "", {}},
        {GameAnalytic::AdsBackFillInter, "i_back_fill", "", {}},
        {GameAnalytic::AdsBackFillInter_Medium, "i_back_fill_m", "", {}},
        {GameAnalytic::AdsBackFillInter_AllPrice, "i_back_fill_ap", "", {}},
        {GameAnalytic::Rate5, "rate_5", "", {}},
        {GameAnalytic::RateSmall, "rate_small", "", {}},
    };
    for (const Row& row : rows) {
        // Cleared before each row, so that a size of one proves that the sender emitted exactly
        // one event.
        sdk.events.clear();
        row.send();
        ASSERT_EQ(sdk.events.size(), 1u) << row.name;
        const auto& e = sdk.events[0];
        EXPECT_EQ(e.name, row.name);
        if (row.parameter.empty()) {
            EXPECT_TRUE(e.parameters.empty()) << row.name;
            continue;
        }
        ASSERT_EQ(e.parameters.size(), 1u) << row.name;
        EXPECT_EQ(e.parameters[0].name, row.parameter);
        // The alternative held by the row picks the type to expect. std::get throws if the event
        // holds another type, so a course sent as text instead of an integer fails even when the
        // digits match. WinWithLives is the text case: course 12 with 7 lives gives "12_7".
        if (auto* i = std::get_if<std::int64_t>(&row.value))
            EXPECT_EQ(std::get<std::int64_t>(e.parameters[0].value), *i) << row.name;
        else
            EXPECT_EQ(std::get<std::string>(e.parameters[0].value), std::get<std::string>(row.value))
                << row.name;
    }
    // RewardBackFillAds knows the indexes 0, 1 and 2. The values on either side of that range, 3
    // and -1, must send nothing instead of falling back to one of the known names.
    sdk.events.clear();
    GameAnalytic::RewardBackFillAds(3);
    GameAnalytic::RewardBackFillAds(-1);
    EXPECT_TRUE(sdk.events.empty());
}

// Six senders are called with the flag down and two events arrive: the four ad events are dropped,
// while NumberDie and rate_5 pass.
TEST_F(GameAnalyticTest, GuardedEventsAreDroppedBeforeStartUpAndTheOthersAreNot) {
    SetLevel(4);
    GameAnalytic::InterAds();  // an interstitial displayed before the SDK is ready...
    GameAnalytic::RewardAds();
    GameAnalytic::OpenAds();
    GameAnalytic::AdsBackFillInter();
    GameAnalytic::NumberDie();
    GameAnalytic::Rate5();
    EXPECT_EQ(sdk.Names(), (std::vector<std::string>{"NumberDie", "rate_5"}));
    FirebaseExecute::isFirebaseInitialized = true;
    GameAnalytic::InterAds();  // ...and closed after it became ready
    // The count is one although InterAds was called twice: the call made before the flag was
    // raised is lost, not queued and sent later.
    EXPECT_EQ(sdk.Count("i_inter"), 1);
}

TEST_F(GameAnalyticTest, SdkErrorsAreLoggedAndPlayGoesOn) {
    std::vector<std::string> log;
    auto previous = engine::core::SetLogSink([&](std::string_view line) { log.emplace_back(line); });
    sdk.throwOnLog = true;
    // The flag is raised so that InterAds gets as far as the SDK and meets its error; with the
    // flag down it would be dropped without a log line.
    FirebaseExecute::isFirebaseInitialized = true;
    GameAnalytic::InterAds();
    GameAnalytic::WinWithLives(3);
    // The sink captures the local log by reference, so the former one is put back before that
    // vector goes out of scope.
    engine::core::SetLogSink(std::move(previous));
    EXPECT_EQ(log, (std::vector<std::string>{"analytics refused i_inter", "analytics refused Win"}));
}

}  // namespace
