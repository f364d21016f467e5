/*
 * Steps the desktop ad network through time and compares the events it raises. Make creates a
 * network with fixed delays and subscribes to it at once; the handlers turn each event into a
 * short text in events and keep any ad details in infos. A test then initializes, loads and shows,
 * in that order, running the clock past each delay and one more frame for the notifications. The
 * ad on screen is reached through overlay(), which is null when there is none.
 */
#include <gtest/gtest.h>

#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "services/ads/desktop_ad_network.h"
#include "tests/services/services_fixture.h"

namespace {

using services::ads::AdInfo;
using services::ads::AdOverlay;
using services::ads::AdSettings;
using services::ads::DesktopAdNetwork;
using services::ads::ErrorInfo;

class DesktopAdNetworkTest : public testing_support::ServicesTest {
  protected:
    static constexpr const char* kInter = "inter";
    static constexpr const char* kReward = "reward";

    void Make(AdSettings settings = {}) {
        // These two delays replace whatever the caller passed, so waits of 1.05 s for the start
        // and 2.1 s for a load are right in every test.
        settings.initDelaySeconds = 1.0;
        settings.loadLatencySeconds = 2.0;
        network = std::make_unique<DesktopAdNetwork>(settings, queue, 7);
        Listen();
    }
    void Listen() {
        auto& i = network->interstitial;
        auto& r = network->rewarded;
        // Each maker returns a handler that holds its label by value, because the maker's own
        // argument is gone by the time an event arrives.
        auto note = [this](std::string what) {
            return [this, what](const std::string& unit, const AdInfo& info) {
                events.push_back(what + " " + unit);
                infos.push_back(info);
            };
        };
        auto fail = [this](std::string what) {
            return [this, what](const std::string& unit, const ErrorInfo& e) {
                events.push_back(what + " " + unit + " " + std::to_string(e.code));
            };
        };
        // A failed display also carries the ad's details, so it needs a handler of a different
        // shape from a failed load.
        auto failShow = [this](std::string what) {
            return [this, what](const std::string& unit, const ErrorInfo& e, const AdInfo&) {
                events.push_back(what + " " + unit + " " + std::to_string(e.code));
            };
        };
        connections.push_back(network->initialized.Subscribe([this] { events.push_back("initialized"); }));
        // Both formats share these six events through a common base; the cast gives the list a
        // single pointer type. The reward event exists only on the rewarded side and is subscribed
        // separately below.
        for (auto* events_ : {&i, static_cast<services::ads::FullscreenEvents*>(&r)}) {
            connections.push_back(events_->loaded.Subscribe(note("loaded")));
            connections.push_back(events_->loadFailed.Subscribe(fail("loadFailed")));
            connections.push_back(events_->displayed.Subscribe(note("displayed")));
            connections.push_back(events_->displayFailed.Subscribe(failShow("displayFailed")));
            connections.push_back(events_->hidden.Subscribe(note("hidden")));
            connections.push_back(events_->revenuePaid.Subscribe(note("revenue")));
        }
        connections.push_back(
            r.receivedReward.Subscribe([this](const std::string& unit, const services::ads::Reward&,
                                              const AdInfo&) { events.push_back("reward " + unit); }));
        connections.push_back(network->banner.loaded.Subscribe(note("banner loaded")));
        connections.push_back(network->banner.revenuePaid.Subscribe(note("banner revenue")));
    }
    void Start() {
        network->SetSdkKey("secret-sdk-key-value");
        network->Initialize();
        // Just past the one-second start-up delay, so loads are accepted from here on.
        Run(1.05);
    }
    bool Has(const std::string& e) const {
        return std::find(events.begin(), events.end(), e) != events.end();
    }

    std::unique_ptr<DesktopAdNetwork> network;
    std::vector<engine::core::Connection> connections;
    std::vector<std::string> events;
    std::vector<AdInfo> infos;
};

TEST_F(DesktopAdNetworkTest, InitialisesAfterItsDelayAndLoadsAfterItsLatency) {
    Make();
    // A load before Initialize is not dropped silently: it is answered with code -5 on the next
    // frame.
    network->LoadInterstitial(kInter);
    Frames(1);
    EXPECT_EQ(events, std::vector<std::string>{"loadFailed inter -5"});  // not started yet
    events.clear();
    network->SetSdkKey("secret-sdk-key-value");
    network->Initialize();
    // 0.9 s is short of the one-second delay; the 0.2 s after it go past it.
    Run(0.9);
    EXPECT_FALSE(network->IsInitialized());
    Run(0.2);
    EXPECT_EQ(events, std::vector<std::string>{"initialized"});
    // The key must not turn up in the log.
    EXPECT_FALSE(Logged("secret-sdk-key-value"));

    network->LoadInterstitial(kInter);
    network->LoadInterstitial(kInter);  // one request in flight is enough
    Run(1.9);
    EXPECT_FALSE(network->IsInterstitialReady(kInter));
    Run(0.2);
    EXPECT_TRUE(network->IsInterstitialReady(kInter));
    // Two load calls, but a single "loaded": the second joined the request that was already
    // waiting.
    EXPECT_EQ(events, (std::vector<std::string>{"initialized", "loaded inter"}));
}

TEST_F(DesktopAdNetworkTest, FillRateAndFailureSwitchesDecideLoadsAndDisplays) {
    AdSettings none;
    // With a fill rate of 0 the load still takes its latency and then ends with code 204.
    none.fillRate = 0.0;
    Make(none);
    Start();
    network->LoadRewardedAd(kReward);
    Run(2.1);
    EXPECT_TRUE(Has("loadFailed reward 204"));
    EXPECT_FALSE(network->IsRewardedAdReady(kReward));

    // The settings are changed on the running network and apply to the calls that follow.
    network->mutableSettings().fillRate = 1.0;
    network->mutableSettings().failDisplays = true;
    network->LoadRewardedAd(kReward);
    Run(2.1);
    ASSERT_TRUE(network->IsRewardedAdReady(kReward));
    network->ShowRewardedAd(kReward, "");
    Frames(1);
    EXPECT_TRUE(Has("displayFailed reward -4205"));
    EXPECT_EQ(network->overlay(), nullptr);
    // A failed display uses up the loaded ad, so another load is needed before the next show.
    EXPECT_FALSE(network->IsRewardedAdReady(kReward));

    network->mutableSettings().failLoads = true;
    events.clear();
    network->LoadInterstitial(kInter);
    Run(2.1);
    // The failure switch wins over a fill rate of 1.
    EXPECT_EQ(events, std::vector<std::string>{"loadFailed inter 204"});
}

TEST_F(DesktopAdNetworkTest, InterstitialIsAHouseAdOverTheGameClosableAfterItsCountdown) {
    Make();
    Start();
    network->LoadInterstitial(kInter);
    Run(2.1);
    events.clear();
    network->ShowInterstitial(kInter, "AppOpenAds");
    EXPECT_TRUE(events.empty());  // notifications come on the next frame, never inside the call
    Frames(1);
    // Showing the ad pays at once: the revenue event comes in the same frame as the display, not
    // at the close.
    EXPECT_EQ(events, (std::vector<std::string>{"displayed inter", "revenue inter"}));
    EXPECT_EQ(infos.back().placement, "AppOpenAds");
    EXPECT_EQ(infos.back().networkName, DesktopAdNetwork::kNetworkName);
    EXPECT_GT(infos.back().revenue, 0.001);
    EXPECT_LT(infos.back().revenue, 0.05);

    AdOverlay* ad = network->overlay();
    ASSERT_NE(ad, nullptr);
    EXPECT_TRUE(ad->object().activeInHierarchy());
    // Living in this scene is what lets the overlay outlast the scene load further down.
    EXPECT_EQ(ad->object().scene().name(), "DontDestroyOnLoad");
    EXPECT_GT(ad->object().GetBehaviour<engine::ui::Canvas>()->sortOrder, 100);  // above the game's interface
    // The backdrop catches taps, so they do not reach the game's interface beneath it.
    EXPECT_TRUE(world().Find("AdOverlay/Backdrop")->GetBehaviour<engine::ui::Image>()->raycastTarget);
    auto* close = world().Find("AdOverlay/OnClickClose")->GetBehaviour<engine::ui::Button>();
    EXPECT_FALSE(close->CanPress());
    // The countdown is enforced twice: a tap on the disabled button does nothing, and a direct
    // Close is refused.
    close->Tap();
    EXPECT_FALSE(ad->Close());
    world().LoadScene("Other");  // a scene load leaves it on screen
    Run(2.0);
    ASSERT_EQ(network->overlay(), ad);
    // Two seconds have passed and one is left, so the countdown lasts three seconds in the default
    // settings.
    EXPECT_NEAR(ad->SecondsLeft(), 1.0, 0.05);
    Run(1.0);
    EXPECT_TRUE(close->CanPress());
    close->Tap();
    // The overlay is gone within the tap, while the hidden event waits for the next frame. The
    // pointers ad and close must not be used after this point.
    EXPECT_EQ(network->overlay(), nullptr);
    Frames(1);
    EXPECT_EQ(events.back(), "hidden inter");
    EXPECT_FALSE(network->IsInterstitialReady(kInter));  // shown once, gone
}

TEST_F(DesktopAdNetworkTest, RewardedAdGrantsOnlyWhenWatchedToTheEnd) {
    AdSettings s;
    s.rewardedLengthSeconds = 5.0;
    Make(s);
    Start();
    // Closed early: no reward.
    network->LoadRewardedAd(kReward);
    Run(2.1);
    network->ShowRewardedAd(kReward, "");
    // After 4 of the 5 seconds the ad may be closed but has not been watched to its end: the two
    // conditions are separate.
    Run(4.0);
    ASSERT_NE(network->overlay(), nullptr);
    EXPECT_TRUE(network->overlay()->CanClose());
    EXPECT_TRUE(network->overlay()->Close());
    Frames(1);
    // The text is the event's label followed by the unit's name, and both happen to be "reward".
    EXPECT_FALSE(Has("reward reward"));
    EXPECT_EQ(events.back(), "hidden reward");

    // Watched to the end: the reward comes before the close, and closing is up to the player.
    events.clear();
    network->LoadRewardedAd(kReward);
    Run(2.1);
    network->ShowRewardedAd(kReward, "");
    Run(5.1);
    // The full list has no "hidden" in it, so the ad stays up after granting the reward.
    EXPECT_EQ(events, (std::vector<std::string>{"loaded reward", "displayed reward", "revenue reward",
                                                "reward reward"}));
    ASSERT_NE(network->overlay(), nullptr);
    EXPECT_TRUE(network->overlay()->watched());
    network->overlay()->CloseWhenAllowed();
    Frames(1);
    EXPECT_EQ(events.back(), "hidden reward");
}

TEST_F(DesktopAdNetworkTest, ASecondShowWhileOneIsOnScreenFailsToDisplay) {
    Make();
    Start();
    network->LoadInterstitial(kInter);
    network->LoadRewardedAd(kReward);
    Run(2.1);
    // No frame runs between the three calls. The first takes the screen and uses up its ad, the
    // second has a loaded ad but no room (-4205), and the third has no ad left (-23). The answers
    // arrive together in the next frame.
    network->ShowInterstitial(kInter, "");
    network->ShowRewardedAd(kReward, "");
    network->ShowInterstitial(kInter, "");  // no longer ready
    Frames(1);
    EXPECT_TRUE(Has("displayFailed reward -4205"));
    EXPECT_TRUE(Has("displayFailed inter -23"));
    EXPECT_EQ(network->overlay()->kind(), AdOverlay::Kind::Interstitial);
}

TEST_F(DesktopAdNetworkTest, BannerShowsInItsCornerPaysAndRefreshesOnlyWhileShown) {
    AdSettings s;
    s.bannerRefreshSeconds = 10.0;
    Make(s);
    Start();
    network->CreateBanner("banner", services::ads::BannerPosition::TopRight);
    network->SetBannerBackgroundColor("banner", glm::vec4(0.0f));
    // Asked for before the banner has loaded; it is visible once the two-second load is done.
    network->ShowBanner("banner");
    Run(2.1);
    EXPECT_TRUE(network->bannerVisible());
    auto* view = world().Find("AdBanner/View")->GetBehaviour<engine::ui::RectTransform>();
    EXPECT_EQ(view->anchorMin, glm::vec2(1.0f, 1.0f));  // the top-right corner
    EXPECT_EQ(view->pivot, glm::vec2(1.0f, 1.0f));
    // Unlike the full-screen ad, the banner lets taps through to what lies below.
    EXPECT_FALSE(world().Find("AdBanner/View")->GetBehaviour<engine::ui::Image>()->raycastTarget);
    EXPECT_TRUE(Has("banner loaded banner"));
    EXPECT_TRUE(Has("banner revenue banner"));
    // The banner loads and pays at about 2 s and refreshes 10 s later, at about 12 s. The clock is
    // now at 12.1 s, so there are two payments.
    Run(10.0);
    EXPECT_EQ(std::count(events.begin(), events.end(), "banner revenue banner"), 2);
    network->HideBanner("banner");
    EXPECT_FALSE(network->bannerVisible());
    // Long enough for three refreshes, yet a hidden banner adds no payment.
    Run(30.0);
    EXPECT_EQ(std::count(events.begin(), events.end(), "banner revenue banner"), 2);
    network->ShowBanner("banner");
    Frames(1);
    EXPECT_TRUE(network->bannerVisible());
    // Showing the banner again pays within one frame, without another wait of ten seconds.
    EXPECT_EQ(std::count(events.begin(), events.end(), "banner revenue banner"), 3);
}

TEST_F(DesktopAdNetworkTest, NothingIsDeliveredAfterTheNetworkIsGone) {
    Make();
    Start();
    network->LoadInterstitial(kInter);
    // The load still has two seconds to go and the subscriptions are still held, so a late
    // delivery would show up in events during the next three seconds.
    network.reset();
    Run(3.0);
    EXPECT_EQ(events, std::vector<std::string>{"initialized"});
}

}  // namespace
