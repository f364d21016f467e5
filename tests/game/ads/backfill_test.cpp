/*
 * Checks the component that keeps interstitials and rewarded ads of the second network requested,
 * one of each per tier. Loading waits for the network's start-up answer, so Started runs a frame
 * and then completes the start-up by hand. From there the tests play the network: they raise an
 * ad's callbacks through Inter or Reward and read the recorded calls, log lines, analytics and
 * attribution events that follow. An interstitial that has not loaded is asked for again on engine
 * time, while a rewarded ad is asked for again when it opens and when it closes.
 */
#include <gtest/gtest.h>

#include "tests/game/ads/mobile_ads_fixture.h"

namespace {

using services::ads::mobile::AppState;
using services::ads::mobile::RecordingMobileAds;

class BackfillTest : public testing_support::MobileAdsTest {
  protected:
    // Builds (the app-open ad off, it uses the same network) and completes the start-up.
    void Started() {
        BuildAll({.appOpenOff = true});
        // Initialize is sent by the end of this frame, and the next line answers it, so the two
        // cannot change places.
        Frames(1);
        mobile.CompleteInitialization();
    }
    // Gives one string per call: operation, ad unit and, if present, detail. The space after the
    // operation is written even without a unit, which is why expected strings such as "Initialize
    // " end in one.
    std::vector<std::string> Ops() const {
        std::vector<std::string> ops;
        for (const auto& c : mobile.calls)
            ops.push_back(c.op + " " + c.adUnit + (c.detail.empty() ? "" : " " + c.detail));
        return ops;
    }
    // Needs an ad already created for the unit, so call it after Started. The object is looked up
    // anew each time because a new request replaces it; a reference kept across a request would
    // point to the old ad.
    RecordingMobileAds::Interstitial& Inter(int tier) { return *mobile.InterstitialOf(kUnits[tier]); }
    RecordingMobileAds::Rewarded& Reward(int tier) { return *mobile.RewardedOf(kRewardUnits[tier]); }
};

// The two requests per tier concern interstitials; each rewarded unit is asked once.
TEST_F(BackfillTest, StartsTheNetworkThenAsksEachTierTwiceWithItsKeyword) {
    BuildAll({.appOpenOff = true});
    Frames(1);
    // The order matters as well as the content: pause behaviour and request configuration are set
    // before the network is started.
    EXPECT_EQ(Ops(), (std::vector<std::string>{"SetiOSAppPauseOnBackground ", "SetRequestConfiguration ",
                                               "Initialize "}));
    EXPECT_TRUE(mobile.iosPauseOnBackground);
    EXPECT_EQ(mobile.configuration.childDirected, services::ads::mobile::ChildDirectedTreatment::Unspecified);
    EXPECT_EQ(mobile.configuration.testDeviceIds, backfill->TestDeviceIds);
    EXPECT_EQ(mobile.AppStateChanged.listenerCount(), 1u);
    EXPECT_EQ(mobile.liveInterstitials(), 0u);  // nothing before the start-up completes

    // Both records are emptied so that the lists below hold just what the start-up answer sets
    // off.
    mobile.ClearCalls();
    log.clear();
    mobile.CompleteInitialization();
    // The answer is first handed to the main thread, and ads are created after that. Each
    // interstitial has one creation and two loads, so both requests go to the same object.
    EXPECT_EQ(Ops(), (std::vector<std::string>{
                         "RunOnMainThread ",
                         "CreateInterstitialAd bf-inter-high",
                         "Interstitial.LoadAd bf-inter-high vurn-admob-high",
                         "Interstitial.LoadAd bf-inter-high vurn-admob-high",
                         "CreateInterstitialAd bf-inter-medium",
                         "Interstitial.LoadAd bf-inter-medium vurn-admob-medium",
                         "Interstitial.LoadAd bf-inter-medium vurn-admob-medium",
                         "CreateInterstitialAd bf-inter-allprice",
                         "Interstitial.LoadAd bf-inter-allprice vurn-admob-allprice",
                         "Interstitial.LoadAd bf-inter-allprice vurn-admob-allprice",
                         "CreateRewardedAd bf-reward-high",
                         "Rewarded.LoadAd bf-reward-high vurn-admob-high",
                         "CreateRewardedAd bf-reward-medium",
                         "Rewarded.LoadAd bf-reward-medium vurn-admob-medium",
                         "CreateRewardedAd bf-reward-allprice",
                         "Rewarded.LoadAd bf-reward-allprice vurn-admob-allprice",
                     }));
    // One line per ad and not per load: the nine loads above leave six request lines.
    EXPECT_EQ(log, (std::vector<std::string>{
                       "Initialization complete.", "Requesting Interstitial ad.",
                       "Requesting Medium Interstitial ad.", "Requesting AllPrice Interstitial ad.",
                       "Requesting Rewarded ad.", "Requesting Rewarded ad.", "Requesting Rewarded ad."}));
    EXPECT_EQ(game::ads::AdsBackFillAdmob::CreateAdRequest_Medium().keywords,
              std::vector<std::string>{"vurn-admob-medium"});
}

TEST_F(BackfillTest, AnInterstitialThatNeverLoadsIsAskedForEverySixSecondsUntilItLoads) {
    Started();
    mobile.ClearCalls();
    Run(5.9);
    EXPECT_EQ(mobile.Count("Interstitial.LoadAd"), 0);
    // 5.9 + 0.2 = 6.1 s since the start-up, so each tier has passed its first six-second mark
    // once.
    Run(0.2);
    for (const char* unit : kUnits) EXPECT_EQ(mobile.Count("Interstitial.LoadAd", unit), 1) << unit;
    // Ends the requests for this tier alone; the other two keep their own upkeep going.
    Inter(Tier::High).CompleteLoad();
    Run(60.0);
    EXPECT_EQ(mobile.Count("Interstitial.LoadAd", kUnits[Tier::High]), 1);  // loaded: no more requests
    // 6.1 + 60 = 66.1 s have passed, and 66 / 6 = 11 requests.
    EXPECT_EQ(mobile.Count("Interstitial.LoadAd", kUnits[Tier::Medium]), 11);
    EXPECT_EQ(mobile.Count("Interstitial.LoadAd", kUnits[Tier::AllPrice]), 11);
    Run(600.0);
    // 666.1 s in all give 666 / 6 = 111. The margin is 0.1 s, so an interval that drifted by a
    // frame each time would fall short here.
    EXPECT_EQ(mobile.Count("Interstitial.LoadAd", kUnits[Tier::AllPrice]), 111);
    EXPECT_EQ(mobile.Count("Rewarded.LoadAd"), 0);  // a failed rewarded load is never retried
    EXPECT_EQ(Count("Interstitial ad loaded."), 1);
}

TEST_F(BackfillTest, ANewRequestDestroysTheOldInterstitialFirstButOnlyDropsTheOldRewarded) {
    Started();
    mobile.ClearCalls();
    backfill->RequestAndLoadInterstitialAd_Medium();
    // Guards the two indexed reads below.
    ASSERT_GE(mobile.calls.size(), 2u);
    EXPECT_EQ(mobile.calls[0].op + " " + mobile.calls[0].adUnit, "Interstitial.Destroy bf-inter-medium");
    EXPECT_EQ(mobile.calls[1].op + " " + mobile.calls[1].adUnit, "CreateInterstitialAd bf-inter-medium");
    // Still one live object per tier. Without the Destroy there would be four.
    EXPECT_EQ(mobile.liveInterstitials(), 3u);  // the old object is gone
    EXPECT_FALSE(Inter(Tier::Medium).destroyed);

    mobile.ClearCalls();
    backfill->RequestAndLoadRewardedAd_AllPrice();
    EXPECT_EQ(Ops(), (std::vector<std::string>{"CreateRewardedAd bf-reward-allprice",
                                               "Rewarded.LoadAd bf-reward-allprice vurn-admob-allprice"}));
    // The method without a suffix acts on the high tier. The recorder still finds the ad after its
    // destruction, so the flag can be read.
    backfill->DestroyInterstitialAd();
    EXPECT_TRUE(Inter(Tier::High).destroyed);
}

TEST_F(BackfillTest, EachTierReportsItsOwnOpeningAndTellsTheAppOpenLogic) {
    Started();
    std::vector<bool> shows;
    auto listening = backfill->AdsShowCallback.Subscribe([&](bool shown) { shows.push_back(shown); });
    // Both arrays follow the order of kUnits and kRewardUnits, so the loop number serves as tier,
    // unit and event index.
    const char* interEvents[3] = {"i_back_fill", "i_back_fill_m", "i_back_fill_ap"};
    const char* rewardEvents[3] = {"i_reward_bf", "i_reward_bf_m", "i_reward_bf_ap"};
    for (int tier = 0; tier < 3; ++tier) {
        // Emptied on each pass, and again before the rewarded half, so that the exact comparisons
        // see one opening at a time.
        analytics.events.clear();
        attribution.events.clear();
        mobile.ClearCalls();
        Inter(tier).OnAdOpening.Raise();
        EXPECT_EQ(analytics.Names(), std::vector<std::string>{interEvents[tier]}) << tier;
        ASSERT_EQ(attribution.events.size(), 1u);
        EXPECT_EQ(attribution.events[0].name, "af_bf_displayed");
        EXPECT_EQ(attribution.events[0].values, (std::map<std::string, std::string>{{"af_currency", "USD"}}));
        EXPECT_EQ(mobile.Count("Interstitial.LoadAd", kUnits[tier]), 1);  // its upkeep ran
        Inter(tier).OnAdClosed.Raise();

        analytics.events.clear();
        attribution.events.clear();
        Reward(tier).OnAdOpening.Raise();
        EXPECT_EQ(analytics.Names(), std::vector<std::string>{rewardEvents[tier]}) << tier;
        ASSERT_EQ(attribution.events.size(), 1u);
        EXPECT_EQ(attribution.events[0].name, "af_bf_rewarded_ad_displayed");
        // Reads the currency alone, so further values may be present; the interstitial's map above
        // is compared whole.
        EXPECT_EQ(attribution.events[0].values.at("af_currency"), "USD");
        Reward(tier).OnAdClosed.Raise();
        EXPECT_EQ(mobile.Count("Rewarded.LoadAd", kRewardUnits[tier]), 2);  // reloaded on open and on close
    }
    // Three tiers with two ads each, and a true and a false per ad, make twelve entries. The
    // app-open logic relies on each opening being followed by its close.
    EXPECT_EQ(shows, (std::vector<bool>{true, false, true, false, true, false, true, false, true, false, true,
                                        false}));
    // Counted before the extra opening further down, which would make it four.
    EXPECT_EQ(Count("Interstitial ad opening."), 3);
    EXPECT_EQ(Count("Reward ad closed."), 3);

    // The attribution SDK refusing is logged, and the opening goes on.
    attribution.throwOnSend = true;
    // Emptied so that the single i_back_fill below can come only from the opening during which the
    // attribution SDK refuses.
    analytics.events.clear();
    Inter(Tier::High).OnAdOpening.Raise();
    EXPECT_EQ(Count("AppflyersError: attribution refused af_bf_displayed"), 1);
    EXPECT_EQ(analytics.Count("i_back_fill"), 1);
}

TEST_F(BackfillTest, NotificationsWriteTheirLinesAndTheShowOperationsDoNothing) {
    Started();
    Inter(Tier::Medium).OnPaidEvent.Raise({"USD", 4200});
    Inter(Tier::Medium).OnAdFailedToLoad.Raise({3, "No fill."});
    Reward(Tier::High).OnUserEarnedReward.Raise(10.0);
    Reward(Tier::High).OnPaidEvent.Raise({"EUR", 17});
    Reward(Tier::High).OnAdFailedToShow.Raise({1, "expired"});
    EXPECT_EQ(Count("Interstitial ad received a paid event. (currency: USD, value: 4200"), 1);
    EXPECT_EQ(Count("Interstitial ad failed to load with error: No fill."), 1);
    EXPECT_EQ(Count("User earned Reward ad reward: 10"), 1);
    EXPECT_EQ(Count("Rewarded ad received a paid event. (currency: EUR, value: 17"), 1);
    EXPECT_EQ(Count("Reward ad failed to show with error: expired"), 1);

    // All three records are emptied first, so that finding them empty afterwards means the two
    // show calls left no trace.
    mobile.ClearCalls();
    log.clear();
    analytics.events.clear();
    bool called = false;
    backfill->ShowInterstitialAd();
    backfill->ShowRewardVideo(3, [&](int) { called = true; });
    // Gives delayed work time to appear but stays short of the six-second upkeep. No interstitial
    // has loaded here, so a longer run would record LoadAd calls.
    Run(1.0);
    EXPECT_FALSE(called);
    EXPECT_TRUE(mobile.calls.empty());
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(analytics.events.empty());
}

TEST_F(BackfillTest, ATripToTheBackgroundWritesTwoLinesAndNothingElse) {
    Started();
    // With all three loaded, a show on the return would have an ad to use, and the upkeep has
    // nothing left to ask for.
    Inter(0).CompleteLoad();
    Inter(1).CompleteLoad();
    Inter(2).CompleteLoad();
    mobile.ClearCalls();
    log.clear();
    mobile.RaiseAppState(AppState::Background);
    mobile.RaiseAppState(AppState::Foreground);
    // The state notices pass through the main-thread queue, so the log is read after draining it.
    // Both are queued before the drain, and the lines must keep their order.
    mobile.RunMainThreadActions();
    EXPECT_EQ(log, (std::vector<std::string>{"App State is Background", "App State is Foreground"}));
    EXPECT_EQ(Ops(), (std::vector<std::string>{"RunOnMainThread ", "RunOnMainThread "}));
}

TEST_F(BackfillTest, IsOffCreatesLoadsAndSubscribesNothing) {
    // The app-open component stays on and uses the same network, so the checks count named
    // operations and do not expect an empty call list.
    BuildAll({.backfillOff = true});
    Frames(1);
    // Long enough for three rounds of the six-second upkeep, had it been started.
    Run(20.0);
    EXPECT_EQ(mobile.Count("Initialize"), 0);
    EXPECT_EQ(mobile.Count("CreateInterstitialAd"), 0);
    EXPECT_EQ(mobile.AppStateChanged.listenerCount(), 0u);
    EXPECT_EQ(backfill->interstitialAd, nullptr);
}

}  // namespace
