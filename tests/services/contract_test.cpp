// One body of tests per service, run against its desktop implementation and its recording
// fake: what the game may rely on holds for both, so a test that passes on the fake says
// something about the desktop game too.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "services/ads/desktop_mobile_ads.h"
#include "services/ads/recording_mobile_ads.h"
#include "services/analytics/desktop_analytics.h"
#include "services/analytics/recording_analytics.h"
#include "services/remote_config/desktop_remote_config.h"
#include "services/remote_config/recording_remote_config.h"
#include "services/review/desktop_review.h"
#include "services/review/recording_review.h"
#include "tests/services/services_fixture.h"

namespace {

// What a harness gets from the test: the data folder, the main queue and game time.
struct Bench {
    // The test's own folder, where the desktop services keep their files.
    std::filesystem::path dataDir;
    // A reference to the fixture's queue, so a harness must be gone before the fixture is.
    services::dispatch::MainQueue& queue;
    // Lets the given number of seconds of game time pass, frame by frame, which also drains the
    // queue.
    std::function<void(double)> run;
};

// Builds a new harness for every test. A harness offers sdk() for the interface under test and
// Settle() to bring waiting answers home; the test bodies use these and a few extras such as
// Publish or Events, and so stay the same for both implementations.
template <class Harness>
class ContractTest : public testing_support::ServicesTest {
  protected:
    // The base goes first because the harness is given its folder, and because run needs the
    // engine that the base sets up.
    void SetUp() override {
        ServicesTest::SetUp();
        harness = std::make_unique<Harness>(Bench{dir_.path(), queue, [this](double s) { Run(s); }});
    }
    // The harness goes before the engine, while the queue and the folder its service uses are
    // still there.
    void TearDown() override {
        harness.reset();
        ServicesTest::TearDown();
    }
    std::unique_ptr<Harness> harness;
};

// --- review ---

struct DesktopReviewHarness {
    // The bench is kept because Settle needs its run function later.
    explicit DesktopReviewHarness(Bench b) : bench(std::move(b)) {}
    services::review::ReviewSdk& sdk() { return review; }
    // The desktop answers after kLatency, so a little more than that has to pass; 0.05 seconds is
    // the margin.
    void Settle() { bench.run(services::review::DesktopReview::kLatency + 0.05); }
    void FailRequests() { review.SetFailure(services::review::DesktopReview::Failure::Request); }
    Bench bench;
    services::review::DesktopReview review;
};

// The fake has no clock: its answers wait until Finish is called, so the bench is not needed.
struct RecordingReviewHarness {
    explicit RecordingReviewHarness(Bench) {}
    services::review::ReviewSdk& sdk() { return review; }
    void Settle() { review.Finish(); }
    // The desktop is told to fail by an enum and the fake by an error code; the tests ask only
    // that the result differs from kNoError.
    void FailRequests() { review.requestError = -1; }
    services::review::RecordingReview review;
};

// The alias gives this service a suite name of its own. GoogleTest ties one list of types to each
// suite name, so the services could not share the name ContractTest with different harnesses.
template <class H>
using ReviewContract = ContractTest<H>;
using ReviewHarnesses = testing::Types<DesktopReviewHarness, RecordingReviewHarness>;
// Each TYPED_TEST of this suite is run once per harness in the list.
TYPED_TEST_SUITE(ReviewContract, ReviewHarnesses);

TYPED_TEST(ReviewContract, ATicketComesLaterAndOpensTheFlow) {
    // The base class depends on the template parameter, so its members are found only through
    // this->.
    auto& h = *this->harness;
    auto request = h.sdk().RequestReviewFlow();
    EXPECT_FALSE(request->IsDone());  // never inside the call
    h.Settle();
    ASSERT_TRUE(request->IsDone());
    EXPECT_EQ(request->error, services::review::ReviewSdk::kNoError);
    EXPECT_FALSE(request->info.token.empty());
    // The ticket from the first answer is handed on; launching is a second request with a wait of
    // its own.
    auto launch = h.sdk().LaunchReviewFlow(request->info);
    EXPECT_FALSE(launch->IsDone());
    h.Settle();
    ASSERT_TRUE(launch->IsDone());
    EXPECT_EQ(launch->error, services::review::ReviewSdk::kNoError);
}

TYPED_TEST(ReviewContract, AFailedRequestSaysSoAndTheFlowNeedsATicket) {
    auto& h = *this->harness;
    // Launched before FailRequests, so this error comes from the empty ticket and not from the
    // failure set up below.
    auto blank = h.sdk().LaunchReviewFlow({});
    h.Settle();
    ASSERT_TRUE(blank->IsDone());
    EXPECT_NE(blank->error, services::review::ReviewSdk::kNoError);
    h.FailRequests();
    auto request = h.sdk().RequestReviewFlow();
    h.Settle();
    ASSERT_TRUE(request->IsDone());
    EXPECT_NE(request->error, services::review::ReviewSdk::kNoError);
}

// --- analytics ---

using services::analytics::DependencyStatus;

// An event as "name(param=value,...)", whichever implementation recorded it.
std::string Describe(const std::string& name, const std::vector<std::string>& parameters) {
    std::string out = name + "(";
    // The comma goes in front of each parameter but the first, so two parameters give
    // name(a=1,b=2) and none gives name().
    for (std::size_t i = 0; i < parameters.size(); ++i) out += (i ? "," : "") + parameters[i];
    return out + ")";
}

struct DesktopAnalyticsHarness {
    // The argument has been moved from by the time analytics is built, so the folder and queue are
    // taken from the member. That works because bench is declared before analytics.
    explicit DesktopAnalyticsHarness(Bench b) : bench(std::move(b)), analytics(bench.dataDir, bench.queue) {}
    services::analytics::AnalyticsSdk& sdk() { return analytics; }
    // One frame is enough, since the answer waits in the queue that a frame drains.
    void Settle() { bench.run(1.0 / 60.0); }
    // Reads the events back from the file, one JSON object per line. Nothing is settled first, so
    // an event has to be on disk when LogEvent returns.
    std::vector<std::string> Events() {
        std::vector<std::string> out;
        std::ifstream in(analytics.path());
        for (std::string line; std::getline(in, line);) {
            const auto record = nlohmann::json::parse(line);
            std::vector<std::string> parameters;
            for (const auto& p : record["params"]) {
                const auto& v = p["value"];
                // A string is taken as it is, because dump would put quotes round it; numbers go
                // through dump, so 0.5 becomes 0.5 and 3 becomes 3.
                parameters.push_back(p["name"].get<std::string>() + "=" +
                                     (v.is_string() ? v.get<std::string>() : v.dump()));
            }
            out.push_back(Describe(record["name"], parameters));
        }
        return out;
    }
    Bench bench;
    services::analytics::DesktopAnalytics analytics;
};

struct RecordingAnalyticsHarness {
    explicit RecordingAnalyticsHarness(Bench) {}
    services::analytics::AnalyticsSdk& sdk() { return analytics; }
    // The fake answers when told to. A second Settle calls this again, and the callback must still
    // have run once.
    void Settle() { analytics.AnswerDependencies(DependencyStatus::Available); }
    std::vector<std::string> Events() {
        std::vector<std::string> out;
        for (const auto& e : analytics.events) {
            std::vector<std::string> parameters;
            for (const auto& p : e.parameters)
                parameters.push_back(
                    p.name + "=" +
                    std::visit(
                        [](const auto& v) {
                            // Both branches must return std::string, and numbers are written by
                            // the same JSON library as on the desktop, so the two event lists can
                            // be compared as text.
                            if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::string>)
                                return v;
                            else
                                return nlohmann::json(v).dump();
                        },
                        p.value));
            out.push_back(Describe(e.name, parameters));
        }
        return out;
    }
    services::analytics::RecordingAnalytics analytics;
};

template <class H>
using AnalyticsContract = ContractTest<H>;
using AnalyticsHarnesses = testing::Types<DesktopAnalyticsHarness, RecordingAnalyticsHarness>;
TYPED_TEST_SUITE(AnalyticsContract, AnalyticsHarnesses);

TYPED_TEST(AnalyticsContract, TheDependencyCheckAnswersOnceAndLater) {
    auto& h = *this->harness;
    std::vector<DependencyStatus> answers;
    h.sdk().CheckAndFixDependenciesAsync([&](DependencyStatus s) { answers.push_back(s); });
    EXPECT_TRUE(answers.empty());  // never inside the call
    h.Settle();
    // The second wait would bring out a repeated answer.
    h.Settle();
    EXPECT_EQ(answers, std::vector<DependencyStatus>{DependencyStatus::Available});
}

TYPED_TEST(AnalyticsContract, EventsKeepTheirOrderAndParametersAndCollectionOffDropsThem) {
    auto& h = *this->harness;
    // The calls go through the different forms of LogEvent: no parameter, one integer, one string
    // and a list of mixed values.
    h.sdk().LogEvent("Play_3");
    h.sdk().LogEvent("PlayLevel", "Play", std::int64_t{3});
    h.sdk().LogEvent("Win", "WinWithLives", std::string_view("3_7"));
    h.sdk().LogEvent("ad_impression", {{"ad_source", std::string("Net")}, {"value", 0.5}});
    h.sdk().SetAnalyticsCollectionEnabled(false);
    // Logged while collection is off, it must be missing for good: switching on again does not
    // bring it back.
    h.sdk().LogEvent("dropped");
    h.sdk().SetAnalyticsCollectionEnabled(true);
    h.sdk().LogEvent("kept");
    EXPECT_EQ(h.Events(), (std::vector<std::string>{"Play_3()", "PlayLevel(Play=3)", "Win(WinWithLives=3_7)",
                                                    "ad_impression(ad_source=Net,value=0.5)", "kept()"}));
}

// --- remote configuration ---

using services::remote_config::LastFetchStatus;
using services::remote_config::TaskStatus;

struct DesktopRemoteConfigHarness {
    // The bench comes first here too, as remote is built from its folder and queue.
    explicit DesktopRemoteConfigHarness(Bench b)
        : bench(std::move(b)),
          remote(services::remote_config::RemoteConfigSettings{}, bench.dataDir, bench.queue) {}
    services::remote_config::RemoteConfigSdk& sdk() { return remote; }
    // The temporary stream closes at the end of the statement, so the whole file is written before
    // a fetch can read it.
    void Publish(const std::string& json) { std::ofstream(bench.dataDir / "remote_config.json") << json; }
    void Settle() {
        // The order matters: the worker has to finish and post its result before a frame can
        // deliver it.
        remote.WaitForWorker();
        bench.run(1.0 / 60.0);
    }
    Bench bench;
    services::remote_config::DesktopRemoteConfig remote;
};

struct RecordingRemoteConfigHarness {
    explicit RecordingRemoteConfigHarness(Bench) {}
    services::remote_config::RemoteConfigSdk& sdk() { return remote; }
    // Kept aside until Settle, so a fetch does not see the values inside the call.
    void Publish(const std::string& json) { published = nlohmann::json::parse(json); }
    void Settle() {
        // Settle also follows an ActivateAsync, when no fetch may be waiting to be ended.
        if (!remote.pending) return;
        // Cleared first so that a fetch replaces the values and a key no longer published does not
        // linger.
        remote.values.clear();
        // Values are handed out as text: the number 45 becomes 45 and the string on keeps no
        // quotes.
        for (const auto& [key, value] : published.items())
            remote.values[key] = value.is_string() ? value.get<std::string>() : value.dump();
        services::remote_config::ConfigInfo info;
        info.lastFetchStatus = LastFetchStatus::Success;
        remote.EndFetch(TaskStatus::Completed, info);
    }
    nlohmann::json published = nlohmann::json::object();
    services::remote_config::RecordingRemoteConfig remote;
};

template <class H>
using RemoteConfigContract = ContractTest<H>;
using RemoteConfigHarnesses = testing::Types<DesktopRemoteConfigHarness, RecordingRemoteConfigHarness>;
TYPED_TEST_SUITE(RemoteConfigContract, RemoteConfigHarnesses);

TYPED_TEST(RemoteConfigContract, FetchedValuesCountOnlyOnceActivatedAndActivationTellsAChange) {
    auto& h = *this->harness;
    h.Publish(R"({"TimeShowInter": 45, "Chapter2": "on"})");
    std::optional<TaskStatus> fetched;
    h.sdk().FetchAsync(std::chrono::seconds(0), [&](TaskStatus s) { fetched = s; });
    EXPECT_FALSE(fetched);  // never inside the call
    h.Settle();
    EXPECT_EQ(fetched, TaskStatus::Completed);
    EXPECT_EQ(h.sdk().Info().lastFetchStatus, LastFetchStatus::Success);
    EXPECT_EQ(h.sdk().GetValue("Chapter2"), std::nullopt) << "not active before ActivateAsync";

    std::vector<bool> changes;
    h.sdk().ActivateAsync([&](bool changed) { changes.push_back(changed); });
    h.Settle();
    EXPECT_EQ(h.sdk().GetValue("Chapter2"), "on");
    EXPECT_EQ(h.sdk().GetValue("TimeShowInter"), "45");
    EXPECT_EQ(h.sdk().GetValue("Missing"), std::nullopt);
    // Nothing was fetched since the first activation, so this one must report no change, giving
    // true and then false.
    h.sdk().ActivateAsync([&](bool changed) { changes.push_back(changed); });
    h.Settle();
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));
}

// --- mobile ads ---

namespace mobile = services::ads::mobile;
constexpr const char* kUnit = "contract-unit";

struct DesktopMobileAdsHarness {
    // Settings is static because it is called while the harness is still being built.
    explicit DesktopMobileAdsHarness(Bench b) : bench(std::move(b)), ads(Settings(), bench.queue, 7) {}
    static services::ads::AdSettings Settings() {
        services::ads::AdSettings settings;
        settings.mobileAdsInitDelaySeconds = 0.5;
        settings.mobileAdsLatencySeconds = 1.0;
        // A fill rate of 1 leaves no room for an unfilled request, so the load test does not
        // depend on chance.
        settings.mobileAdsFillRates[kUnit] = 1.0;
        return settings;
    }
    mobile::MobileAdsSdk& sdk() { return ads; }
    // Two seconds cover the start-up delay and a load even in a row: 0.5 + 1.0 = 1.5.
    void Settle() { bench.run(2.0); }
    Bench bench;
    mobile::DesktopMobileAds ads;
};

struct RecordingMobileAdsHarness {
    explicit RecordingMobileAdsHarness(Bench) {}
    mobile::MobileAdsSdk& sdk() { return ads; }
    void Settle() {
        ads.CompleteInitialization();
        // Looks as often as loads were asked for. An ad that is loaded or destroyed is passed
        // over, so a repeated Settle does not complete the same load twice.
        for (int i = 0; i < ads.Count("Interstitial.LoadAd", kUnit); ++i)
            if (auto* ad = ads.InterstitialOf(kUnit); ad && !ad->loaded && !ad->destroyed) ad->CompleteLoad();
    }
    mobile::RecordingMobileAds ads;
};

template <class H>
using MobileAdsContract = ContractTest<H>;
using MobileAdsHarnesses = testing::Types<DesktopMobileAdsHarness, RecordingMobileAdsHarness>;
TYPED_TEST_SUITE(MobileAdsContract, MobileAdsHarnesses);

TYPED_TEST(MobileAdsContract, StartUpAndMainThreadActionsRunLaterAndOnce) {
    auto& h = *this->harness;
    int started = 0, ran = 0;
    h.sdk().Initialize([&](const mobile::InitializationStatus&) { ++started; });
    h.sdk().RunOnMainThread([&] { ++ran; });
    // Both counters start at zero and only go up, so a sum of zero means neither callback has run.
    EXPECT_EQ(started + ran, 0);  // never inside the call
    h.Settle();
    h.Settle();
    EXPECT_EQ(started, 1);
    EXPECT_EQ(ran, 1);
}

TYPED_TEST(MobileAdsContract, AnInterstitialLoadsLaterAndADestroyedOneIsNotLoaded) {
    auto& h = *this->harness;
    h.sdk().Initialize([](const mobile::InitializationStatus&) {});
    h.Settle();
    auto ad = h.sdk().CreateInterstitialAd(kUnit);
    EXPECT_EQ(ad->adUnit(), kUnit);
    int loaded = 0;
    // Subscribed before LoadAd, so the event cannot be missed.
    auto c = ad->OnAdLoaded.Subscribe([&] { ++loaded; });
    ad->LoadAd({});
    EXPECT_EQ(loaded, 0);  // never inside the call
    EXPECT_FALSE(ad->IsLoaded());
    h.Settle();
    EXPECT_EQ(loaded, 1);
    EXPECT_TRUE(ad->IsLoaded());
    // Destroying an ad that had loaded takes its loaded state away at once, without a Settle.
    ad->Destroy();
    EXPECT_FALSE(ad->IsLoaded());
}

}  // namespace
