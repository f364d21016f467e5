/*
 * Checks the timing, fill and events of DesktopMobileAds by building a network with short, known
 * delays and moving the fixture on with Run and Frames. Make has to come first because it creates
 * the network. After it, either Start or a first load request initialises the network. Callbacks
 * write into locals of the test, which are compared shortly before and shortly after the moment an
 * answer is due.
 */
#include <gtest/gtest.h>

#include "services/ads/desktop_mobile_ads.h"
#include "tests/services/services_fixture.h"

namespace {

using services::ads::AdOverlay;
using services::ads::AdSettings;
using services::ads::mobile::AdError;
using services::ads::mobile::AppOpenAd;
using services::ads::mobile::DesktopMobileAds;

class DesktopMobileAdsTest : public testing_support::ServicesTest {
  protected:
    // Replaces any earlier network. A rate of 0.0 makes a unit fail to fill and 1.0 makes it fill,
    // so the tests do not depend on chance.
    void Make(std::map<std::string, double> rates = {}) {
        AdSettings settings;
        settings.mobileAdsInitDelaySeconds = 0.5;
        settings.mobileAdsLatencySeconds = 1.5;
        for (const auto& [unit, rate] : rates) settings.mobileAdsFillRates[unit] = rate;
        network = std::make_unique<DesktopMobileAds>(settings, queue, 11);
    }
    // Needs Make first, since it dereferences network. The ASSERT inside ends only this helper, so
    // a failed start is reported but the calling test goes on.
    void Start() {
        network->SetRequestConfiguration({{}, {services::ads::mobile::kTestDeviceEmulator}});
        network->Initialize([this](const auto&) { started = true; });
        Run(0.6);  // started already or after its delay
        ASSERT_TRUE(started);
    }
    // Gives the first visible overlay, or null when none is on screen, so a test can check both
    // that an ad appeared and that it went away.
    AdOverlay* OnScreen() const {
        for (auto* o : engine_->world().FindObjectsOfType<AdOverlay>())
            if (o->visible()) return o;
        return nullptr;
    }

    std::unique_ptr<DesktopMobileAds> network;
    bool started = false;
};

TEST_F(DesktopMobileAdsTest, StartsAfterItsDelayAndLoadsEachUnitAfterTheLatencyWithItsFillRate) {
    Make({{"never", 0.0}, {"always", 1.0}});
    // A request before the start-up starts the network and waits for it.
    auto early = network->CreateInterstitialAd("always");
    std::vector<std::string> events;
    auto c0 = early->OnAdLoaded.Subscribe([&] { events.push_back("early"); });
    early->LoadAd({});
    EXPECT_TRUE(events.empty());  // never inside the call
    // The answer is due after the start-up delay plus the latency, 0.5 + 1.5 = 2.0 seconds. At 1.9
    // nothing may have come, and the next 0.2 carries the time past it to 2.1.
    Run(1.9);
    EXPECT_TRUE(events.empty());
    Run(0.2);
    EXPECT_EQ(events, std::vector<std::string>{"early"});
    EXPECT_TRUE(network->initialized());
    events.clear();

    // The network is already running here, so this also shows that a later Initialize still calls
    // its callback.
    Start();
    EXPECT_TRUE(network->testAds());  // the emulator is a listed test device
    auto filled = network->CreateInterstitialAd("always");
    auto empty = network->CreateRewardedAd("never");
    auto c1 = filled->OnAdLoaded.Subscribe([&] { events.push_back("filled"); });
    auto c2 = empty->OnAdFailedToLoad.Subscribe(
        [&](const AdError& e) { events.push_back("empty " + std::to_string(e.code)); });
    filled->LoadAd({{"vurn-admob-high"}});
    filled->LoadAd({{"vurn-admob-high"}});  // answered by the load under way
    empty->LoadAd({});
    // With the start-up done only the 1.5 second latency counts: 1.4 is too early and 1.6 is past
    // it. A second "filled" in the list would mean that the repeated LoadAd had begun a load of
    // its own.
    Run(1.4);
    EXPECT_TRUE(events.empty());
    Run(0.2);
    EXPECT_EQ(events, (std::vector<std::string>{"filled", "empty 3"}));
    EXPECT_TRUE(filled->IsLoaded());
    EXPECT_FALSE(empty->IsLoaded());
    filled->Destroy();
    EXPECT_FALSE(filled->IsLoaded());

    // A freed object's load answers nobody.
    auto gone = network->CreateInterstitialAd("always");
    gone->LoadAd({});
    gone.reset();
    // Two seconds go past the 1.5 second latency, so the moment of the answer comes while the ad
    // no longer exists.
    Run(2.0);
}

TEST_F(DesktopMobileAdsTest, AnAppOpenAdShowsFullScreenLabelledUntilThePlayerContinues) {
    Make({{"open", 1.0}, {"nofill", 0.0}});
    Start();
    std::shared_ptr<AppOpenAd> ad;
    std::string failure;
    // The error pointer is null when there is nothing to report, so the callback tests it before
    // reading the message.
    network->LoadAppOpenAd(
        "nofill", services::ads::mobile::ScreenOrientation::LandscapeLeft, {},
        [&](std::shared_ptr<AppOpenAd>, const AdError* e) { failure = e ? e->message : "none"; });
    network->LoadAppOpenAd("open", services::ads::mobile::ScreenOrientation::LandscapeLeft, {},
                           [&](std::shared_ptr<AppOpenAd> a, const AdError*) { ad = std::move(a); });
    Run(1.6);
    EXPECT_EQ(failure, "No fill.");
    ASSERT_TRUE(ad);

    std::vector<std::string> events;
    auto c1 = ad->OnAdDidPresentFullScreenContent.Subscribe([&] { events.push_back("presented"); });
    auto c2 = ad->OnAdDidRecordImpression.Subscribe([&] { events.push_back("impression"); });
    auto c3 = ad->OnPaidEvent.Subscribe([&](const auto& v) { events.push_back("paid " + v.currencyCode); });
    auto c4 = ad->OnAdDidDismissFullScreenContent.Subscribe([&] { events.push_back("dismissed"); });
    auto c5 = ad->OnAdFailedToPresentFullScreenContent.Subscribe(
        [&](const AdError&) { events.push_back("failed"); });
    // The overlay is there as soon as Show returns, while the events are checked one frame later.
    ad->Show();
    AdOverlay* overlay = OnScreen();
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->kind(), AdOverlay::Kind::AppOpen);
    EXPECT_TRUE(overlay->CanClose());
    Frames(1);
    EXPECT_EQ(events, (std::vector<std::string>{"presented", "impression", "paid USD"}));
    // The first overlay is still open here. The second Show reports a failure and leaves that
    // overlay in place, which is why it can still be closed below.
    ad->Show();  // an ad shows once
    Frames(1);
    EXPECT_EQ(events.back(), "failed");
    ASSERT_TRUE(overlay->Close());
    Frames(1);
    EXPECT_EQ(events.back(), "dismissed");
    EXPECT_EQ(OnScreen(), nullptr);
    EXPECT_TRUE(Logged("showing an app-open ad full screen"));
}

}  // namespace
