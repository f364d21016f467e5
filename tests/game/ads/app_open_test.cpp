/*
 * Exercises the two components that put a full-screen ad in front of a returning player: the
 * second network's app-open ad, and the mediation interstitial used for the same purpose. Both run
 * over recording SDKs, so a test raises the ad callbacks itself and counts the shows that were
 * asked for. BuildAll wakes the components, one frame lets the start-up load go out, and
 * AnswerAppOpen delivers the ad. A pause and resume followed by a quarter second of engine time is
 * then the trigger. A recorded show puts nothing on screen by itself: the displayed state and the
 * capping follow the presented callback, which a test has to raise.
 */
#include <gtest/gtest.h>

#include "tests/game/ads/mobile_ads_fixture.h"

namespace {

using game::ads::AdsAppOpenAds;
using game::ads::OpenAdsStatus;
using services::ads::mobile::RecordingMobileAds;
using namespace std::chrono_literals;

class AppOpenTest : public testing_support::MobileAdsTest {
  protected:
    // Builds, wakes, and answers the start-up load with an ad.
    std::shared_ptr<RecordingMobileAds::AppOpen> StartedWithAd(Switches s = {}) {
        BuildAll(s);
        // The start-up load has gone out by the end of this frame, so the answer below has a
        // request to meet.
        Frames(1);
        return mobile.AnswerAppOpen();
    }
    int AppOpenShows() const { return mobile.Count("AppOpen.Show"); }
    // A foreground return and the 0.2 s wait before the ad may show.
    void ReturnAndWait() {
        TripToBackground();
        // Ends 0.05 s past the wait. This time also counts towards any capping or guard that is
        // running.
        Run(0.25);
    }
};

// The count is kept under open_session in the preferences file, which Restart opens again under a
// fresh engine, so three starts give 1, 2 and 3.
TEST_F(AppOpenTest, CountsEveryStartAndOpensFromTheSecond) {
    BuildAll();
    Frames(1);
    EXPECT_EQ(OpenSession(), 1);
    EXPECT_FALSE(AdsAppOpenAds::IsCanOpen());
    Restart();
    Frames(1);
    EXPECT_EQ(OpenSession(), 2);
    EXPECT_TRUE(AdsAppOpenAds::IsCanOpen());
    // Switched off, a start is still counted, but nothing loads or shows.
    Restart({.appOpenOff = true});
    Frames(1);
    EXPECT_EQ(OpenSession(), 3);
    // Restart cleared the recorded calls, so this zero speaks for the third start alone.
    EXPECT_EQ(mobile.Count("LoadAppOpenAd"), 0);
    TripToBackground();
    Run(1.0);
    EXPECT_EQ(AppOpenShows(), 0);
}

TEST_F(AppOpenTest, LoadsAtStartAndShowsOnReturnAfterAFifthOfASecond) {
    BuildAll();
    Frames(1);
    // Asserted, not expected, because calls.back() below needs at least one recorded call.
    ASSERT_EQ(mobile.Count("LoadAppOpenAd", kAppOpen), 1);
    EXPECT_EQ(mobile.appOpenOrientation, services::ads::mobile::ScreenOrientation::LandscapeLeft);
    EXPECT_EQ(mobile.calls.back().detail, "");  // an empty request
    auto ad = mobile.AnswerAppOpen();
    EXPECT_EQ(appOpen->ad, ad);
    // The load time comes from the injected UtcNow, so it can be compared exactly.
    EXPECT_EQ(appOpen->loadTime, utcNow);
    EXPECT_TRUE(appOpen->IsAdAvailable());

    engine().SetPaused(true);
    Run(5.0);  // going to the background shows nothing
    EXPECT_EQ(AppOpenShows(), 0);
    engine().SetPaused(false);
    Run(0.15);
    EXPECT_EQ(AppOpenShows(), 0);
    // 0.15 + 0.1 = 0.25 s since the resume, so the show falls between the two checks.
    Run(0.1);
    EXPECT_EQ(AppOpenShows(), 1);

    std::vector<OpenAdsStatus> statuses;
    auto listening = appOpen->OpenAdsShowCallback.Subscribe([&](OpenAdsStatus s) { statuses.push_back(s); });
    ad->OnAdDidPresentFullScreenContent.Raise();
    ad->OnAdDidRecordImpression.Raise();
    ad->OnPaidEvent.Raise({"USD", 9000});
    EXPECT_TRUE(appOpen->isShowingAd);
    EXPECT_TRUE(appOpen->isCapping());
    EXPECT_EQ(analytics.Count("i_open_ads"), 1);
    ReturnAndWait();  // while it is on screen
    EXPECT_EQ(AppOpenShows(), 1);
    ad->OnAdDidDismissFullScreenContent.Raise();
    EXPECT_FALSE(appOpen->isShowingAd);
    // Dismissal drops the used ad and asks for the next at once: the pointer stays null until that
    // load is answered, and the load count goes from 1 to 2.
    EXPECT_EQ(appOpen->ad, nullptr);
    EXPECT_EQ(mobile.Count("LoadAppOpenAd"), 2);
    // The impression and the payment raise no status of their own.
    EXPECT_EQ(statuses, (std::vector<OpenAdsStatus>{OpenAdsStatus::Show, OpenAdsStatus::Close}));
    for (const char* line : {"Displayed app open ad", "Recorded ad impression",
                             "Received paid event. (currency: USD, value: 9000", "Closed app open ad"})
        EXPECT_EQ(Count(line), 1) << line;
}

TEST_F(AppOpenTest, ReturnsWithinTheCappingShowNothingAndTheFirstAfterShowsTheNextAd) {
    auto first = StartedWithAd({.appOpenCapping = 20});
    ReturnAndWait();
    first->OnAdDidPresentFullScreenContent.Raise();
    first->OnAdDidDismissFullScreenContent.Raise();
    // Loaded before the returns below, so that the capping, not a missing ad, is what holds them.
    auto second = mobile.AnswerAppOpen();
    ASSERT_TRUE(second);
    // Time since the presentation: 5.25 s after the first of these returns, 15.5 s after the
    // second and 20.5 s after the last run, so only the third return lies beyond the 20 s.
    Run(5.0);
    ReturnAndWait();
    Run(10.0);
    ReturnAndWait();
    EXPECT_EQ(AppOpenShows(), 1);
    Run(5.0);  // 20 s since the first was displayed
    EXPECT_FALSE(appOpen->isCapping());
    ReturnAndWait();
    EXPECT_EQ(AppOpenShows(), 2);
    EXPECT_EQ(mobile.calls.back().op, "AppOpen.Show");
}

// A mediation ad raises a guard in the app-open component, so that the resume from the ad's own
// screen is not taken for a real return.
TEST_F(AppOpenTest, NoAppOpenAdOnTheReturnCausedByClosingAMediationAd) {
    auto ad = StartedWithAd();
    DisplayInter();
    EXPECT_TRUE(appOpen->isApplovinShow());
    TripToBackground();  // the phone comes back from the ad's own screen
    HideInter();
    // Past the 0.2 s wait but inside the second for which the guard outlasts the close.
    Run(0.5);
    EXPECT_EQ(AppOpenShows(), 0);
    DisplayRewarded();
    HideRewarded();
    TripToBackground();
    Run(0.5);
    EXPECT_EQ(AppOpenShows(), 0);
    // 0.5 + 0.6 = 1.1 s since the rewarded ad closed.
    Run(0.6);  // a second after the close the guard is down
    EXPECT_FALSE(appOpen->isApplovinShow());
    ReturnAndWait();
    EXPECT_EQ(AppOpenShows(), 1);
}

TEST_F(AppOpenTest, AnAdFourHoursOldIsNeverShownNorReplaced) {
    auto ad = StartedWithAd();
    // Age follows utcNow, which Run does not move, so the ad stays one second short of four hours
    // throughout the return.
    utcNow += 4h - 1s;
    ReturnAndWait();
    EXPECT_EQ(AppOpenShows(), 1);  // just under the limit
    ad->OnAdDidPresentFullScreenContent.Raise();
    ad->OnAdDidDismissFullScreenContent.Raise();
    auto next = mobile.AnswerAppOpen();
    Run(61.0);  // past the capping
    // The second ad was loaded at the current utcNow, so its age is now exactly four hours: the
    // limit itself already counts as too old.
    utcNow += 4h;
    mobile.ClearCalls();
    for (int i = 0; i < 3; ++i) ReturnAndWait();
    EXPECT_FALSE(appOpen->IsAdAvailable());
    EXPECT_EQ(appOpen->ad, next);  // kept, but never shown
    // Neither a show nor a load: the expired ad keeps its place, and returns do not ask for
    // another.
    EXPECT_TRUE(mobile.calls.empty());
}

TEST_F(AppOpenTest, FailuresAreLoggedAFailedLoadIsNotRetriedAFailedShowLoadsAnew) {
    BuildAll();
    Frames(1);
    const services::ads::mobile::AdError noFill{3, "No fill."};
    mobile.AnswerAppOpen(&noFill);
    EXPECT_EQ(Count("Failed to load the ad. (reason: No fill.)"), 1);
    ReturnAndWait();
    Run(120.0);
    EXPECT_EQ(mobile.Count("LoadAppOpenAd"), 1);
    EXPECT_EQ(AppOpenShows(), 0);

    Restart();
    Frames(1);
    auto ad = mobile.AnswerAppOpen();
    std::vector<OpenAdsStatus> statuses;
    auto listening = appOpen->OpenAdsShowCallback.Subscribe([&](OpenAdsStatus s) { statuses.push_back(s); });
    ReturnAndWait();
    ad->OnAdFailedToPresentFullScreenContent.Raise({0, "busy"});
    EXPECT_EQ(Count("Failed to present the ad (reason: busy)"), 1);
    EXPECT_EQ(appOpen->ad, nullptr);
    // Restart cleared the earlier calls, so the two are this start's first load and the one after
    // the failed show.
    EXPECT_EQ(mobile.Count("LoadAppOpenAd"), 2);
    // A show that never reached the screen starts no capping.
    EXPECT_FALSE(appOpen->isCapping());
    EXPECT_EQ(statuses, std::vector<OpenAdsStatus>{OpenAdsStatus::Failed});
}

// --- the mediation interstitial as an app-open ad ---

class InterOpenTest : public testing_support::MobileAdsTest {
  protected:
    // Leaves the app-open load unanswered, so that component has no ad to put before the
    // interstitial unless a test answers it.
    void Started(Switches s = {}) {
        BuildAll(s);
        Frames(1);
        sdk.ClearCalls();
    }
    // Other interstitials go through the same operation, so the placement is what marks those
    // opened by this component.
    int OpenShows() const {
        int n = 0;
        for (const auto& c : sdk.calls) n += c.op == "ShowInterstitial" && c.placement == "AppOpenAds";
        return n;
    }
    void ReturnAndWait() {
        TripToBackground();
        Run(0.25);
    }
};

TEST_F(InterOpenTest, WithoutAStartOfGameReturnsNeverShowButEveryInterstitialCapsAndReports) {
    Started({.interOpenCapping = 10});
    sdk.readyInter.insert(kInter);
    ReturnAndWait();
    EXPECT_EQ(OpenShows(), 0);
    for (int i = 0; i < 2; ++i) {
        DisplayInter();
        EXPECT_TRUE(interOpen->isCapping());
        HideInter();
    }
    EXPECT_EQ(analytics.Count("i_open_ads"), 2);
    Run(10.1);
    EXPECT_FALSE(interOpen->isCapping());
    ReturnAndWait();
    EXPECT_EQ(OpenShows(), 0);
}

TEST_F(InterOpenTest, TheFirstStartShowsNothingAtTheStartOfAGameButOpensTheReturns) {
    Started();
    ASSERT_EQ(OpenSession(), 1);
    sdk.readyInter.insert(kInter);
    interOpen->ShowInStartGame();
    EXPECT_EQ(OpenShows(), 0);
    // Set although nothing was shown. This flag, not a show, is what opens the later returns.
    EXPECT_TRUE(interOpen->isShowInStartGame());
    TripToBackground();
    Run(0.15);
    EXPECT_EQ(OpenShows(), 0);
    Run(0.1);
    EXPECT_EQ(OpenShows(), 1);
}

TEST_F(InterOpenTest, FromTheSecondStartTheFirstStartOfAGameShowsAndTheCappingHoldsReturns) {
    Started();
    Restart({.interOpenCapping = 30});
    Frames(1);
    sdk.ClearCalls();
    sdk.readyInter.insert(kInter);
    interOpen->ShowInStartGame();
    EXPECT_EQ(OpenShows(), 1);
    DisplayInter();
    HideInter();
    // Made ready again so that the call below is refused for being the second, not for want of an
    // ad.
    sdk.readyInter.insert(kInter);
    interOpen->ShowInStartGame();  // only the first call of a run may show
    EXPECT_EQ(OpenShows(), 1);
    Run(2.0);
    ReturnAndWait();  // capping since the display
    EXPECT_EQ(OpenShows(), 1);
    // 2 + 0.25 + 28 = 30.25 s since the display, just past the 30 s capping.
    Run(28.0);
    ReturnAndWait();
    EXPECT_EQ(OpenShows(), 2);
    // Nothing ready: the manager asks for a load instead.
    sdk.ClearCalls();
    Run(31.0);
    ReturnAndWait();
    EXPECT_EQ(OpenShows(), 0);
    EXPECT_GE(sdk.Count("LoadInterstitial"), 1);
}

TEST_F(InterOpenTest, ABackfillAdOnScreenHoldsTheReturnForASecondAfterItCloses) {
    Started();
    interOpen->ShowInStartGame();
    sdk.readyInter.insert(kInter);
    // Creates the backfill interstitials; before this there is no ad object whose opening could be
    // raised.
    mobile.CompleteInitialization();
    mobile.InterstitialOf(kUnits[Tier::Medium])->OnAdOpening.Raise();
    ReturnAndWait();
    EXPECT_EQ(OpenShows(), 0);
    mobile.InterstitialOf(kUnits[Tier::Medium])->OnAdClosed.Raise();
    // The next return comes 0.5 s after the close and is held; the last one comes at 1.25 s and
    // shows. The 30 s capping plays no part, so a backfill opening raises the guard without
    // starting the capping.
    Run(0.5);
    ReturnAndWait();
    EXPECT_EQ(OpenShows(), 0);
    Run(0.5);
    ReturnAndWait();
    EXPECT_EQ(OpenShows(), 1);
}

TEST_F(InterOpenTest, OneReturnShowsOneFullScreenAdTheAppOpenAdFirst) {
    Started();
    interOpen->ShowInStartGame();
    sdk.readyInter.insert(kInter);
    auto ad = mobile.AnswerAppOpen();
    ReturnAndWait();
    EXPECT_EQ(mobile.Count("AppOpen.Show"), 1);
    EXPECT_EQ(OpenShows(), 0);
    ad->OnAdDidPresentFullScreenContent.Raise();
    ReturnAndWait();  // while it is on screen
    EXPECT_EQ(OpenShows(), 0);
    ad->OnAdDidDismissFullScreenContent.Raise();
    ReturnAndWait();  // no app-open ad loaded yet: the interstitial has this return
    EXPECT_EQ(OpenShows(), 1);
}

TEST_F(InterOpenTest, IsOffNeitherListensNorShows) {
    Started({.interOpenOff = true});
    // A second start, because the first would show nothing at the start of a game even with the
    // component on.
    Restart({.interOpenOff = true});
    Frames(1);
    sdk.ClearCalls();
    sdk.readyInter.insert(kInter);
    interOpen->ShowInStartGame();
    DisplayInter();
    EXPECT_FALSE(interOpen->isCapping());
    HideInter();
    ReturnAndWait();
    EXPECT_EQ(OpenShows(), 0);
}

}  // namespace
