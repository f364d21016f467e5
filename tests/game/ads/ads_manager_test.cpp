/*
 * Checks which request leads to which SDK call, and which SDK notification leads to a reward, a
 * report or a reload. A rewarded request stores a callback and an identifier and shows an ad; the
 * reward is granted later, when the test raises the matching notification. A rewarded ad grants on
 * its reward notification, while an interstitial shown in its place grants when it closes. The
 * interval in AdsCapping holds back paced interstitials but not these fallbacks or the app-open
 * ones. Timers are tested by running frames to just before and just after they are due.
 */
#include <gtest/gtest.h>

#include "game/ads/ads_reward_id.h"
#include "tests/game/ads/ads_fixture.h"

namespace {

using game::ads::AdsCapping;
using game::ads::AdsRewardID;

class AdsManagerTest : public testing_support::AdsTest {
  protected:
    // Rewards granted, as (callback name, identifier).
    std::vector<std::pair<std::string, int>> granted;
    // The name is copied into the callback, so an entry shows whose callback ran and with which
    // identifier.
    std::function<void(int)> Grant(std::string name) {
        return [this, name](int id) { granted.emplace_back(name, id); };
    }
};

TEST_F(AdsManagerTest, StartsTheSdkThenLoadsShowsTheBannerAndListensForRevenue) {
    Build();
    Frames(1);
    // The key has to reach the SDK before Initialize. ASSERT guards the indexing below.
    ASSERT_GE(sdk.calls.size(), 2u);
    EXPECT_EQ(sdk.calls[0].op, "SetSdkKey");
    EXPECT_EQ(sdk.sdkKey, "test-key");
    EXPECT_EQ(sdk.calls[1].op, "Initialize");
    sdk.ClearCalls();
    sdk.CompleteInitialization();
    std::vector<std::string> ops;
    for (const auto& c : sdk.calls) ops.push_back(c.op + " " + c.adUnit);
    // Comparing the whole sequence checks both the order and that no other call is made. The
    // banner is created and coloured before it is shown.
    EXPECT_EQ(ops,
              (std::vector<std::string>{"LoadRewardedAd reward-unit", "LoadInterstitial inter-unit",
                                        "CreateBanner banner-unit", "SetBannerBackgroundColor banner-unit",
                                        "ShowBanner banner-unit"}));
    EXPECT_EQ(sdk.bannerPosition, services::ads::BannerPosition::TopRight);
    EXPECT_EQ(sdk.bannerColor, glm::vec4(0.0f));
    // The revenue report listens once on each of the four ad kinds; a repeated subscription would
    // send the same revenue twice.
    EXPECT_EQ(sdk.interstitial.revenuePaid.listenerCount(), 1u);
    EXPECT_EQ(sdk.rewarded.revenuePaid.listenerCount(), 2u);  // its own handler and the revenue report
    EXPECT_EQ(sdk.banner.revenuePaid.listenerCount(), 1u);
    EXPECT_EQ(sdk.mrec.revenuePaid.listenerCount(), 1u);
    EXPECT_EQ(std::count(log.begin(), log.end(), std::string("test-key")), 0);
}

TEST_F(AdsManagerTest, IsOffNeverStartsTheSdkAndRewardedRequestsEndSilently) {
    Build(/*isOff=*/true);
    Frames(1);
    sdk.readyRewarded.insert(kReward);  // an SDK never started has nothing ready, whatever it holds
    EXPECT_EQ(sdk.Count("Initialize"), 0);
    manager->ShowRewardVideo(AdsRewardID::Reborn, Grant("reborn"));
    EXPECT_EQ(sdk.Count("ShowRewardedAd"), 0);
    EXPECT_EQ(Shows(), 0);
    // The request did fall back to the interstitial path and marked it as owing a reward, but no
    // interstitial was ready, so nothing is shown or granted.
    EXPECT_TRUE(manager->isInterReward());
    EXPECT_TRUE(granted.empty());
    // A paced interstitial finds nothing ready and asks for one, every 5 s while none comes.
    manager->ShowInter();
    // The count covers the whole test, so it also shows that the rewarded request above asked for
    // no interstitial.
    EXPECT_EQ(sdk.Count("LoadInterstitial"), 1);
    Run(5.1);
    EXPECT_EQ(sdk.Count("LoadInterstitial"), 2);
    EXPECT_EQ(Shows(), 0);
}

TEST_F(AdsManagerTest, RewardedRequestFallsBackToAnInterstitialAndGrantsOnClose) {
    BuildStarted();
    // No rewarded ad is made ready, which forces the fallback.
    sdk.readyInter.insert(kInter);
    ASSERT_TRUE(AdsCapping::IsCanShowInter);
    manager->ShowRewardVideo(AdsRewardID::X3Gold, Grant("x3"));
    EXPECT_EQ(Shows(), 1);
    EXPECT_TRUE(AdsCapping::IsCanShowInter);  // no capping interval started
    EXPECT_EQ(attribution.Count("af_inters_ad_eligible"), 1);
    DisplayInter();
    EXPECT_TRUE(granted.empty());
    Run(40);  // however long it was watched
    HideInter();
    EXPECT_EQ(granted, (std::vector<std::pair<std::string, int>>{{"x3", AdsRewardID::X3Gold}}));
    // WatchAds belongs to the rewarded ad's reward notification and is not sent for a fallback.
    EXPECT_EQ(analytics.Count("WatchAds"), 0);

    // Nor is the interval consulted.
    AdsCapping::IsCanShowInter = false;
    sdk.readyInter.insert(kInter);
    manager->ShowRewardVideo(AdsRewardID::Reborn, Grant("reborn"));
    EXPECT_EQ(Shows(), 2);
    HideInter();
    EXPECT_EQ(granted.back(), (std::pair<std::string, int>{"reborn", AdsRewardID::Reborn}));
}

TEST_F(AdsManagerTest, RewardedAdGrantsOnTheRewardNotificationNotOnClose) {
    BuildStarted();
    sdk.readyRewarded.insert(kReward);
    manager->ShowRewardVideo(AdsRewardID::SkinClaim, Grant("claim"));
    EXPECT_EQ(sdk.Count("ShowRewardedAd"), 1);
    EXPECT_EQ(sdk.calls.back().placement, "");
    EXPECT_EQ(attribution.Count("af_rewarded_ad_eligible"), 1);
    DisplayRewarded();
    EXPECT_TRUE(manager->isAdsShowing());
    EXPECT_TRUE(granted.empty());
    RewardRewarded();
    ASSERT_EQ(granted.size(), 1u);
    EXPECT_EQ(granted[0].second, AdsRewardID::SkinClaim);
    // WatchAds goes out although isFirebaseInitialized is still false, and it is the one event
    // recorded so far.
    ASSERT_EQ(analytics.events.size(), 1u);
    EXPECT_EQ(analytics.events[0].name, "WatchAds");
    EXPECT_EQ(analytics.events[0].parameters[0].name, "AdsSuccess");
    EXPECT_EQ(std::get<std::int64_t>(analytics.events[0].parameters[0].value), AdsRewardID::SkinClaim);
    // Cleared so that the load counted below can only come from the close.
    sdk.ClearCalls();
    HideRewarded();
    EXPECT_EQ(granted.size(), 1u);
    EXPECT_FALSE(manager->isAdsShowing());
    EXPECT_EQ(sdk.Count("LoadRewardedAd"), 1);

    // Closed early: no reward notification, nothing granted.
    sdk.readyRewarded.insert(kReward);
    manager->ShowRewardVideo(AdsRewardID::Skin, Grant("skin"));
    DisplayRewarded();
    HideRewarded();
    EXPECT_EQ(granted.size(), 1u);
}

TEST_F(AdsManagerTest, TwoRequestsInARowGrantOnlyTheSecondWithItsIdentifier) {
    BuildStarted();
    sdk.readyRewarded.insert(kReward);
    manager->ShowRewardVideo(AdsRewardID::Skin, Grant("first"));
    sdk.readyRewarded.insert(kReward);
    // There is one pending slot, not a queue: this request replaces both the callback and the
    // identifier, so the single reward goes to "second" with its own identifier.
    manager->ShowRewardVideo(AdsRewardID::SkinWatchs, Grant("second"));
    DisplayRewarded();
    RewardRewarded();
    EXPECT_EQ(granted, (std::vector<std::pair<std::string, int>>{{"second", AdsRewardID::SkinWatchs}}));
    // A request without a callback keeps the latest one.
    sdk.readyRewarded.insert(kReward);
    // Callback and identifier are replaced separately. A null callback leaves the earlier one in
    // place while the identifier changes, so "second" is called with Animal.
    manager->ShowRewardVideo(AdsRewardID::Animal, nullptr);
    RewardRewarded();
    EXPECT_EQ(granted.back(), (std::pair<std::string, int>{"second", AdsRewardID::Animal}));
}

TEST_F(AdsManagerTest, PacedAndAppOpenInterstitialsNeverGrantAStandInRewardAgain) {
    // Ignoring the interval keeps ShowInter from being refused for timing, so the loop tests just
    // the reward state.
    BuildStarted(/*cappingTime=*/30, /*ignore=*/true);
    sdk.readyInter.insert(kInter);
    // Grants once here. If the later requests did not clear the reward state, their closes would
    // grant again.
    manager->ShowInterReward(AdsRewardID::PassLevel, Grant("pass"));
    DisplayInter();
    HideInter();
    ASSERT_EQ(granted.size(), 1u);

    // The unary plus turns each lambda into a plain function pointer. Without it the three
    // closures have different types, and the element type of the braced list could not be deduced.
    for (auto request : {+[](game::ads::AdsManager& m) { m.ShowInter(); },
                         +[](game::ads::AdsManager& m) { m.ShowInterOpenAds(true); },
                         +[](game::ads::AdsManager& m) { m.ShowInterNoCapping(); }}) {
        sdk.readyInter.insert(kInter);
        request(*manager);
        EXPECT_FALSE(manager->isInterReward());
        EXPECT_EQ(manager->rewardId(), 0);
        DisplayInter();
        HideInter();
    }
    EXPECT_EQ(granted.size(), 1u);
    std::vector<std::string> placements;
    for (const auto& c : sdk.calls)
        if (c.op == "ShowInterstitial") placements.push_back(c.placement);
    // The first entry is the reward request before the loop; the other three follow the loop's
    // order.
    EXPECT_EQ(placements, (std::vector<std::string>{"", "", "AppOpenAds", ""}));
}

TEST_F(AdsManagerTest, AppOpenInterstitialIsShownUnderItsPlacementWithoutCapping) {
    BuildStarted();
    // The closed gate must neither stop the app-open ad nor be changed by it.
    AdsCapping::IsCanShowInter = false;
    sdk.readyInter.insert(kInter);
    manager->ShowInterOpenAds(false);
    ASSERT_EQ(Shows(), 1);
    EXPECT_EQ(sdk.calls.back().placement, "AppOpenAds");
    EXPECT_FALSE(AdsCapping::IsCanShowInter);
}

TEST_F(AdsManagerTest, PacedInterstitialObeysAndStartsTheCappingInterval) {
    BuildStarted(/*cappingTime=*/30);
    sdk.readyInter.insert(kInter);
    AdsCapping::IsCanShowInter = false;
    manager->ShowInter();  // refused: no show, not even a load request
    // BuildStarted cleared the list, so an empty one means the refused request made no SDK call at
    // all.
    EXPECT_TRUE(sdk.calls.empty());

    AdsCapping::IsCanShowInter = true;
    // Showing closes the gate at once and starts the 30-s interval.
    manager->ShowInter();
    EXPECT_EQ(Shows(), 1);
    EXPECT_FALSE(AdsCapping::IsCanShowInter);
    sdk.readyInter.insert(kInter);
    // 29.5 s is still inside the interval, so the ready ad is held back; 0.6 s more makes 30.1 and
    // the gate opens by itself.
    Run(29.5);
    manager->ShowInter();
    EXPECT_EQ(Shows(), 1);
    Run(0.6);
    EXPECT_TRUE(AdsCapping::IsCanShowInter);
    manager->ShowInter();
    EXPECT_EQ(Shows(), 2);
}

TEST_F(AdsManagerTest, EachInterstitialReportsInterAdsTwiceAndDisplayedOnce) {
    BuildStarted();
    game::analytics::FirebaseExecute::isFirebaseInitialized = true;
    std::vector<bool> shows, interShows;
    auto a = manager->AdsShowCallback.Subscribe([&](bool s) { shows.push_back(s); });
    auto b = manager->AdsInterShowCallback.Subscribe([&](bool s) { interShows.push_back(s); });
    DisplayInter();
    EXPECT_TRUE(manager->isAdsShowing());
    HideInter();
    // Read after both the display and the close, so two is the total for one interstitial's life.
    EXPECT_EQ(analytics.Names(), (std::vector<std::string>{"i_inter", "i_inter"}));
    EXPECT_EQ(attribution.Count("af_inters_displayed"), 1);
    EXPECT_EQ(shows, (std::vector<bool>{true, false}));
    EXPECT_EQ(interShows, (std::vector<bool>{true, false}));
    // A rewarded ad tells only the full-screen listeners.
    DisplayRewarded();
    HideRewarded();
    // Two more calls, true and false, bring the full-screen list to four while the interstitial
    // list stays at two.
    EXPECT_EQ(shows.size(), 4u);
    EXPECT_EQ(interShows.size(), 2u);
}

TEST_F(AdsManagerTest, EveryPaidImpressionSendsTwoRevenueEventsWithIdenticalParameters) {
    BuildStarted();
    sdk.interstitial.revenuePaid.Raise(kInter, Info(kInter, "AppOpenAds"));
    ASSERT_EQ(analytics.events.size(), 2u);
    EXPECT_EQ(analytics.events[0].name, "ad_impression_abi");
    EXPECT_EQ(analytics.events[1].name, "ad_impression");
    // The two events differ in name only; comparing them index by index also fixes the parameter
    // order.
    const auto& p = analytics.events[0].parameters;
    ASSERT_EQ(p.size(), 6u);
    const std::vector<std::string> names = {"ad_platform", "ad_source", "ad_unit_name",
                                            "ad_format",   "value",     "currency"};
    for (std::size_t i = 0; i < p.size(); ++i) {
        EXPECT_EQ(p[i].name, names[i]);
        EXPECT_EQ(p[i].name, analytics.events[1].parameters[i].name);
        EXPECT_EQ(p[i].value, analytics.events[1].parameters[i].value);
    }
    EXPECT_EQ(std::get<std::string>(p[0].value), "AppLovin");
    EXPECT_EQ(std::get<std::string>(p[1].value), "TestNet");
    EXPECT_EQ(std::get<std::string>(p[2].value), kInter);
    // ad_format carries the placement that was handed to Info, not the kind of ad.
    EXPECT_EQ(std::get<std::string>(p[3].value), "AppOpenAds");
    EXPECT_DOUBLE_EQ(std::get<double>(p[4].value), 0.0125);
    EXPECT_EQ(std::get<std::string>(p[5].value), "USD");
    // Not waiting for the analytics start-up: the flag is still off here.
    EXPECT_FALSE(game::analytics::FirebaseExecute::isFirebaseInitialized);
    // The unit "u" matches none of the configured ones, so the report does not filter by unit.
    // Three more impressions at two events each bring the total from 2 to 8.
    for (auto* signal : {&sdk.rewarded.revenuePaid, &sdk.banner.revenuePaid, &sdk.mrec.revenuePaid})
        signal->Raise("u", Info("u"));
    EXPECT_EQ(analytics.events.size(), 8u);
}

TEST_F(AdsManagerTest, LoadUpkeepRetriesOnFixedTimersUntilAnAdIsReady) {
    BuildStarted();
    Run(12.0);
    // Start-up ask, the 5-s timer, the 8-s routine (which restarts the 5-s timer at 13 s).
    EXPECT_EQ(sdk.Count("LoadInterstitial"), 2);
    Run(1.1);
    EXPECT_EQ(sdk.Count("LoadInterstitial"), 3);
    sdk.readyInter.insert(kInter);
    sdk.ClearCalls();
    // 30 s spans several retry periods; a ready ad must silence them.
    Run(30);
    EXPECT_EQ(sdk.Count("LoadInterstitial"), 0);

    // Rewarded: a failed load retries every 6 s; a close or a failed display loads once.
    sdk.rewarded.loadFailed.Raise(kReward, services::ads::ErrorInfo{204, "No fill"});
    EXPECT_EQ(sdk.Count("LoadRewardedAd"), 1);
    Run(6.1);
    EXPECT_EQ(sdk.Count("LoadRewardedAd"), 2);
    sdk.readyRewarded.insert(kReward);
    Run(12);
    EXPECT_EQ(sdk.Count("LoadRewardedAd"), 2);
}

TEST_F(AdsManagerTest, FailedDisplaysReloadAndReportWithoutGranting) {
    BuildStarted();
    game::analytics::FirebaseExecute::isFirebaseInitialized = true;
    std::vector<int> failed;
    manager->RewardFailedCallback = [&](int id) { failed.push_back(id); };
    sdk.readyRewarded.insert(kReward);
    manager->ShowRewardVideo(AdsRewardID::Reborn, Grant("reborn"));
    sdk.ClearCalls();
    sdk.rewarded.displayFailed.Raise(kReward, services::ads::ErrorInfo{-1, "x"}, Info(kReward));
    // The notification carries no reward identifier, so the callback gets the one stored by the
    // request.
    EXPECT_EQ(failed, std::vector<int>{AdsRewardID::Reborn});
    EXPECT_EQ(sdk.Count("LoadRewardedAd"), 1);
    sdk.interstitial.displayFailed.Raise(kInter, services::ads::ErrorInfo{-1, "x"}, Info(kInter));
    // A single name in the list also means that the failed rewarded display sent no analytics
    // event.
    EXPECT_EQ(analytics.Names(), std::vector<std::string>{"i_inter_error"});
    EXPECT_EQ(sdk.Count("LoadInterstitial"), 1);
    EXPECT_TRUE(granted.empty());
}

TEST_F(AdsManagerTest, AttributionEventsCarryTheCurrencyAndTheirErrorsAreLogged) {
    BuildStarted();
    sdk.interstitial.loaded.Raise(kInter, Info(kInter));
    sdk.rewarded.loaded.Raise(kReward, Info(kReward));
    DisplayRewarded();
    ASSERT_EQ(attribution.events.size(), 3u);
    EXPECT_EQ(attribution.events[0].name, "af_inters_api_called");
    EXPECT_EQ(attribution.events[1].name, "af_rewarded_api_called");
    EXPECT_EQ(attribution.events[2].name, "af_rewarded_ad_displayed");
    for (const auto& e : attribution.events)
        EXPECT_EQ(e.values, (std::map<std::string, std::string>{{"af_currency", "USD"}}));
    // From here the SDK throws on sending. That has to be caught and logged on the way, or the
    // exception would leave Raise and fail the test.
    attribution.throwOnSend = true;
    sdk.interstitial.loaded.Raise(kInter, Info(kInter));
    EXPECT_EQ(log.back(), "AppflyersError: attribution refused af_inters_api_called");
}

}  // namespace
