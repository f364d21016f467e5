/*
 * Plays a rewarded ad and an interstitial from request to close, with AdsManager running over the
 * real desktop network and only analytics recorded. The components are added by the app's own
 * service authoring, so their set-up is exercised too. The network's work goes through a MainQueue
 * that is drained before each frame's update, so a test closes the overlay and then runs a frame
 * before it reads the result.
 */
#include <gtest/gtest.h>

#include "content/scenes/service_object.h"
#include "game/ads/ads_capping.h"
#include "game/ads/ads_manager.h"
#include "game/ads/ads_reward_id.h"
#include "game/analytics/firebase_execute.h"
#include "services/ads/desktop_ad_network.h"
#include "services/analytics/recording_analytics.h"
#include "services/dispatch/provider.h"
#include "tests/support/engine_fixture.h"

namespace {

using game::ads::AdsManager;
using game::ads::AdsRewardID;

// The ad components as the app authors them, over the real desktop ad network.
class DesktopFlowTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The flag is static and other fixtures set it to true, so it is put back before each
        // test.
        game::analytics::FirebaseExecute::isFirebaseInitialized = false;
        // Drained by unscaled time, so that a change of the game's time scale does not slow the
        // ads.
        engine().AddPreUpdateHook([this] { queue.Drain(engine().clock().UnscaledNow()); });
        services::ads::AdSettings settings;
        settings.rewardedLengthSeconds = 6.0;
        content::scenes::ServiceAuthoring::Get().ads = settings;
        network = std::make_unique<services::ads::DesktopAdNetwork>(settings, queue, 3);
        slot =
            std::make_unique<services::dispatch::ScopedProvider<services::ads::MediationSdk>>(network.get());
        engine::scene::Object* holder = world().CreateObject("ZarnExecute");
        world().DontDestroyOnLoad(holder);
        EXPECT_TRUE(content::scenes::AddServiceComponents(world(), *holder));
        // A second holder is refused: a world takes the set once, which the single AdsManager
        // found later confirms.
        EXPECT_FALSE(content::scenes::AddServiceComponents(world(), *world().CreateObject("Another")));
        Run(3.5);  // started, loaded
        analytics.AnswerDependencies(services::analytics::DependencyStatus::Available);
        manager = AdsManager::Existing();
    }
    void TearDown() override {
        // The order runs from user to used: the engine side first, then the slot, which holds a
        // raw pointer to the network, and the network last.
        EngineTest::TearDown();
        slot.reset();
        network.reset();
    }

    services::dispatch::MainQueue queue;
    services::analytics::RecordingAnalytics analytics;
    services::dispatch::ScopedProvider<services::analytics::AnalyticsSdk> analyticsSlot{&analytics};
    std::unique_ptr<services::ads::DesktopAdNetwork> network;
    std::unique_ptr<services::dispatch::ScopedProvider<services::ads::MediationSdk>> slot;
    AdsManager* manager = nullptr;
    std::vector<int> granted;
};

TEST_F(DesktopFlowTest, RewardedAdWatchedToTheEndGrantsAndOneClosedEarlyDoesNot) {
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(world().FindObjectsOfType<AdsManager>().size(), 1u);
    ASSERT_TRUE(manager->IsVideoAvailable());
    ASSERT_TRUE(manager->IsInterAvailable());
    EXPECT_TRUE(network->bannerVisible());

    manager->ShowRewardVideo(AdsRewardID::Reborn, [this](int id) { granted.push_back(id); });
    // Half of the six seconds set in SetUp, so the close below comes before the reward is earned.
    Run(3.0);
    EXPECT_TRUE(manager->isAdsShowing());
    ASSERT_NE(network->overlay(), nullptr);
    network->overlay()->Close();
    Frames(1);
    EXPECT_FALSE(manager->isAdsShowing());
    EXPECT_TRUE(granted.empty());

    Run(2.5);  // reloaded after the close
    ASSERT_TRUE(manager->IsVideoAvailable());
    manager->ShowRewardVideo(AdsRewardID::X3Gold, [this](int id) { granted.push_back(id); });
    Run(6.1);
    EXPECT_EQ(granted, std::vector<int>{AdsRewardID::X3Gold});  // on the reward, still on screen
    EXPECT_TRUE(manager->isAdsShowing());
    network->overlay()->Close();
    Frames(1);
    EXPECT_EQ(granted, std::vector<int>{AdsRewardID::X3Gold});
    // Both ads were displayed, but only the second was watched to the end, hence two i_reward
    // events and one WatchAds.
    EXPECT_EQ(analytics.Count("i_reward"), 2);
    EXPECT_EQ(analytics.Count("WatchAds"), 1);
    // The two counts are compared with each other because each impression is reported under both
    // names.
    EXPECT_EQ(analytics.Count("ad_impression"), analytics.Count("ad_impression_abi"));
}

TEST_F(DesktopFlowTest, PacedInterstitialShowsOverTheGameAndStartsTheInterval) {
    // Clears the interval so that pacing lets the interstitial through; showing it then turns
    // IsCanShowInter off again.
    game::ads::AdsCapping::Instance()->ResetCapping();
    manager->ShowInter();
    Frames(1);
    ASSERT_NE(network->overlay(), nullptr);
    EXPECT_FALSE(game::ads::AdsCapping::IsCanShowInter);
    // A refused close returns false and leaves the overlay up, so the next line can still use it.
    EXPECT_FALSE(network->overlay()->Close());  // not before its countdown
    network->overlay()->CloseWhenAllowed();
    Run(3.1);
    EXPECT_EQ(network->overlay(), nullptr);
    EXPECT_FALSE(manager->isAdsShowing());
    EXPECT_EQ(analytics.Count("i_inter"), 2);
}

}  // namespace
