/*
 * Checks how the Firebase start-up component drives its analytics, messaging and remote-config
 * services, using recorders in place of the real SDKs. Adding the component starts a dependency
 * check; the test then answers that check by hand and later ends the fetch by hand, so each stage
 * can be inspected while the next one is still pending. Results are read from the recorders, the
 * static isFirebaseInitialized flag and the captured log lines. Two neighbouring components, the
 * ad capping timer and the attribution manager, are tested in the same world.
 */
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "game/ads/ads_capping.h"
#include "game/analytics/appflyer_manager.h"
#include "game/analytics/firebase_execute.h"
#include "game/analytics/game_analytic.h"
#include "services/analytics/recording_analytics.h"
#include "services/attribution/recording_attribution.h"
#include "services/dispatch/provider.h"
#include "services/messaging/recording_messaging.h"
#include "services/remote_config/recording_remote_config.h"
#include "tests/support/engine_fixture.h"

namespace {

using game::analytics::FirebaseExecute;
using services::analytics::DependencyStatus;
using services::remote_config::ConfigInfo;
using services::remote_config::FetchFailureReason;
using services::remote_config::LastFetchStatus;
using services::remote_config::TaskStatus;

// Holds the recorders, the slots that install them and the captured log. isFirebaseInitialized is
// static and outlives a test, so SetUp lowers it again; otherwise a test that raised it would let
// guarded events through in the next one.
class FirebaseExecuteTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        FirebaseExecute::isFirebaseInitialized = false;
        previous_ = engine::core::SetLogSink([this](std::string_view line) { log.emplace_back(line); });
    }
    // The engine is torn down while the sink still points at this fixture, so lines logged during
    // teardown land in the log vector, which is alive until the fixture itself is destroyed. The
    // former sink goes back afterwards, before that vector dies.
    void TearDown() override {
        EngineTest::TearDown();
        engine::core::SetLogSink(std::move(previous_));
    }
    // The holder is marked to survive scene loads. The dependency check begins inside this call,
    // so recorder switches that affect it must be set beforehand.
    FirebaseExecute* Create() {
        engine::scene::Object* holder = world().CreateObject("Services");
        world().DontDestroyOnLoad(holder);
        return holder->AddBehaviour<FirebaseExecute>();
    }

    services::analytics::RecordingAnalytics analytics;
    services::remote_config::RecordingRemoteConfig remote;
    services::messaging::RecordingMessaging messaging;
    // The slots are declared after the recorders they point to. Members are destroyed in reverse
    // order, so a slot is gone before its recorder.
    services::dispatch::ScopedProvider<services::analytics::AnalyticsSdk> a{&analytics};
    services::dispatch::ScopedProvider<services::remote_config::RemoteConfigSdk> r{&remote};
    services::dispatch::ScopedProvider<services::messaging::MessagingSdk> m{&messaging};
    std::vector<std::string> log;

  private:
    engine::core::LogSink previous_;
};

TEST_F(FirebaseExecuteTest, AvailableDependenciesStartEverythingAndRaiseTheFlagBeforeTheFetchEnds) {
    FirebaseExecute* fe = Create();
    ASSERT_NE(FirebaseExecute::RemoteData, nullptr);
    EXPECT_EQ(FirebaseExecute::RemoteData->TimeShowInter, 0);
    EXPECT_EQ(analytics.dependencyChecks, 1);
    // UnavailableOther is the value held until an answer arrives, so it does not yet mean that the
    // check failed.
    EXPECT_EQ(fe->dependencyStatus, DependencyStatus::UnavailableOther);
    EXPECT_FALSE(FirebaseExecute::isFirebaseInitialized);

    analytics.AnswerDependencies(DependencyStatus::Available);
    EXPECT_EQ(fe->dependencyStatus, DependencyStatus::Available);
    EXPECT_EQ(analytics.collectionEnabled, std::optional<bool>(true));
    EXPECT_EQ(messaging.messages.listenerCount(), 1u);
    EXPECT_EQ(messaging.tokens.listenerCount(), 1u);
    // Exactly one fetch was requested, with an accepted cache age of zero seconds.
    EXPECT_EQ(remote.fetchCacheAges, std::vector<std::chrono::seconds>{std::chrono::seconds(0)});
    EXPECT_TRUE(FirebaseExecute::isFirebaseInitialized);  // the fetch is still pending
    EXPECT_EQ(log, (std::vector<std::string>{"Enabling data collection.", "Firebase Messaging Initialized",
                                             "Fetching data..."}));
    messaging.tokens.Raise("token");  // handled by doing nothing

    log.clear();
    ConfigInfo ok;
    ok.lastFetchStatus = LastFetchStatus::Success;
    // 1,800,000,000 seconds after the Unix epoch is 2027-01-15 08:00:00 UTC, the text expected in
    // the second log line below.
    ok.fetchTime = std::chrono::system_clock::time_point(std::chrono::seconds(1'800'000'000));
    remote.EndFetch(TaskStatus::Completed, ok);
    EXPECT_EQ(remote.activations, 1);
    EXPECT_EQ(log, (std::vector<std::string>{
                       "Fetch completed successfully!",
                       "Remote data loaded and ready (last fetch time 2027-01-15 08:00:00 UTC)."}));
}

TEST_F(FirebaseExecuteTest, UnavailableDependenciesKeepTheGuardedEventsOff) {
    Create();
    analytics.AnswerDependencies(DependencyStatus::UnavailableUpdaterequired);
    EXPECT_FALSE(FirebaseExecute::isFirebaseInitialized);
    EXPECT_EQ(log, std::vector<std::string>{
                       "Could not resolve all Firebase dependencies: UnavailableUpdaterequired"});
    EXPECT_TRUE(remote.fetchCacheAges.empty());
    engine().prefs().SetInt("current_level", 2);
    game::analytics::GameAnalytic::InterAds();
    game::analytics::GameAnalytic::PlayLevelFunnel();
    // With the flag down InterAds is dropped, while PlayLevelFunnel does not look at the flag and
    // sends its event with the stored level 2 in the name.
    EXPECT_EQ(analytics.Names(), std::vector<std::string>{"Play_2"});
}

TEST_F(FirebaseExecuteTest, FetchOutcomesLogTheirLineAndOnlySuccessActivates) {
    struct Case {
        TaskStatus task;
        LastFetchStatus status;
        FetchFailureReason reason;
        std::vector<std::string> lines;
    };
    // Sixty seconds past 1,800,000,000, which gives the 08:01:00 in the throttled line. The other
    // cases carry the same end time, but their expected lines do not mention it.
    const auto until = std::chrono::system_clock::time_point(std::chrono::seconds(1'800'000'060));
    const Case cases[] = {
        {TaskStatus::Faulted,
         LastFetchStatus::Failure,
         FetchFailureReason::Throttled,
         {"Fetch encountered an error.", "Fetch throttled until 2027-01-15 08:01:00 UTC"}},
        {TaskStatus::Faulted,
         LastFetchStatus::Failure,
         FetchFailureReason::Error,
         {"Fetch encountered an error.", "Fetch failed for unknown reason"}},
        {TaskStatus::Faulted,
         LastFetchStatus::Failure,
         FetchFailureReason::Invalid,
         {"Fetch encountered an error."}},
        {TaskStatus::Canceled,
         LastFetchStatus::Pending,
         FetchFailureReason::Invalid,
         {"Fetch canceled.", "Latest Fetch call still pending."}},
    };
    // TearDown and SetUp are called by hand to give each case a new engine. The first TearDown
    // closes the framework's own SetUp, and the last SetUp is closed by the framework's TearDown,
    // so the calls stay paired.
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        Create();
        analytics.AnswerDependencies(DependencyStatus::Available);
        // Drops the lines of the start-up, so that the comparison sees just what the end of the
        // fetch writes.
        log.clear();
        ConfigInfo info;
        info.lastFetchStatus = c.status;
        info.lastFetchFailureReason = c.reason;
        info.throttledEndTime = until;
        // The recorder belongs to the fixture and is not renewed by SetUp, so the count is
        // compared with its value before this fetch instead of with zero.
        const int activations = remote.activations;
        remote.EndFetch(c.task, info);
        EXPECT_EQ(log, c.lines);
        EXPECT_EQ(remote.activations, activations);
    }
}

TEST_F(FirebaseExecuteTest, ACheckThatCannotStartLeavesAnalyticsOff) {
    // Must be set before Create, because the check runs while the component is being added. The
    // exception has to be swallowed there without a log line.
    analytics.throwOnCheck = true;
    Create();
    EXPECT_FALSE(FirebaseExecute::isFirebaseInitialized);
    EXPECT_TRUE(log.empty());
}

TEST_F(FirebaseExecuteTest, CappingTimeKeepsItsSettingWithRemoteOn) {
    Create();
    analytics.AnswerDependencies(DependencyStatus::Available);
    auto* capping = world().CreateObject("Capping")->AddBehaviour<game::ads::AdsCapping>();
    capping->IsRemote = true;
    capping->Time = 25;
    // One frame lets the capping component start with its settings before the fetch ends. A
    // successful fetch must then leave the 25 alone, even with IsRemote set.
    Frames(1);
    ConfigInfo ok;
    ok.lastFetchStatus = LastFetchStatus::Success;
    remote.EndFetch(TaskStatus::Completed, ok);
    EXPECT_EQ(capping->Time, 25);
}

TEST_F(FirebaseExecuteTest, AttributionStartsWithTheKeyAndNoApplicationIdentifier) {
    services::attribution::RecordingAttribution attribution;
    services::dispatch::ScopedProvider<services::attribution::AttributionSdk> slot(&attribution);
    auto* manager = world().CreateObject("Appflyer")->AddBehaviour<game::analytics::AppflyerManager>();
    manager->Key = "dev-key";
    // An identifier is set here on purpose: the recorder must still receive an empty appId, which
    // shows that this field is not passed on.
    manager->IOSAppID = "id123";
    Frames(1);
    EXPECT_EQ(attribution.inits, 1);
    EXPECT_EQ(attribution.starts, 1);
    EXPECT_EQ(attribution.devKey, "dev-key");
    EXPECT_EQ(attribution.appId, "");
    EXPECT_EQ(attribution.listener, manager);
    // The recorder holds a pointer to the manager as its listener. Destroying the manager and
    // running a frame here lets it go while the local recorder and its slot still exist.
    world().Destroy(&manager->object());
    Frames(1);
}

}  // namespace
