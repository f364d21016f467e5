/*
 * Requests interstitial and rewarded ads in three price tiers from the mobile-ads SDK and tries to
 * keep them loaded. OnEnable sets the SDK up once, and its completion handler queues the six first
 * requests on the main thread. A Tier value ties everything together: it indexes the facts table
 * and the handler lists and picks the ad slot and unit id. Interstitials are polled by one named
 * timer per tier, while rewarded ads are loaded again when they open and close.
 */
#include "game/ads/ads_back_fill_admob.h"

#include "engine/core/log.h"
#include "engine/routine/routine.h"
#include "game/ads/ad_attribution.h"
#include "game/analytics/game_analytic.h"
#include "services/dispatch/provider.h"

namespace game::ads {

using analytics::GameAnalytic;
using services::ads::mobile::AdError;
using services::ads::mobile::AdValue;
using services::dispatch::Provider;

namespace {

// What tells the tiers apart.
struct TierFacts {
    const char* keyword;
    const char* interRequestLog;
    const char* checkTimer;  // the name the tier's upkeep timer runs under
    void (*interOpened)();   // analytics of an opening interstitial
};

// Indexed directly by Tier, so the rows must stay in the order High, Medium, AllPrice. The timer
// names must differ, because stopping one tier's timer by name would otherwise stop another's as
// well.
constexpr TierFacts kTiers[3] = {
    {"vurn-admob-high", "Requesting Interstitial ad.", "CheckLoadInters", &GameAnalytic::AdsBackFillInter},
    {"vurn-admob-medium", "Requesting Medium Interstitial ad.", "CheckLoadInters_Medium",
     &GameAnalytic::AdsBackFillInter_Medium},
    {"vurn-admob-allprice", "Requesting AllPrice Interstitial ad.", "CheckLoadInters_AllPrice",
     &GameAnalytic::AdsBackFillInter_AllPrice},
};

constexpr double kCheckSeconds = 6.0;

using Self = engine::scene::Handle<AdsBackFillAdmob>;

void Log(const std::string& line) {
    engine::core::Log(line);
}

std::string PaidText(const char* what, const AdValue& value) {
    // NOTE: the line is written as the network's sample writes it, without a closing bracket.
    return std::string(what) + " (currency: " + value.currencyCode +
           ", value: " + std::to_string(value.value);
}

// The request carries the tier's keyword and nothing else; the ad unit id is given earlier, when
// the ad object is created.
AdsBackFillAdmob::AdRequest RequestOf(AdsBackFillAdmob::Tier tier) {
    return AdsBackFillAdmob::AdRequest{{kTiers[tier].keyword}};
}

}  // namespace

// Looked up afresh on each call and null where no SDK is registered, so callers test the result
// before using it.
services::ads::mobile::MobileAdsSdk* AdsBackFillAdmob::sdk() const {
    return Provider<services::ads::mobile::MobileAdsSdk>::Get();
}

// --- start-up ---

void AdsBackFillAdmob::OnEnable() {
    // Set-up is tried once per component. The flag is set before the IsOff and SDK checks, so
    // clearing IsOff and enabling the component again does not start the backfill later.
    if (started_) return;
    started_ = true;
    if (IsOff) return;
    services::ads::mobile::MobileAdsSdk* ads = sdk();
    if (!ads) {
        Log("[AdsBackFillAdmob.class] - no mobile-ads SDK on this device; the backfill stays off");
        return;
    }
    // Both settings are made before Initialize, because the first ad requests follow from its
    // completion.
    ads->SetiOSAppPauseOnBackground(true);
    ads->SetRequestConfiguration({services::ads::mobile::ChildDirectedTreatment::Unspecified, TestDeviceIds});
    // On a phone the completion may come on a worker thread; it only hands work to the main one.
    ads->Initialize([self = Self(this)](const services::ads::mobile::InitializationStatus& status) {
        if (AdsBackFillAdmob* me = self.Get()) me->HandleInitCompleteAction(status);
    });
    appState_ = ads->AppStateChanged.Subscribe([self = Self(this)](services::ads::mobile::AppState state) {
        if (AdsBackFillAdmob* me = self.Get()) me->OnAppStateChanged(state);
    });
}

void AdsBackFillAdmob::HandleInitCompleteAction(const services::ads::mobile::InitializationStatus&) {
    Log("Initialization complete.");
    services::ads::mobile::MobileAdsSdk* ads = sdk();
    if (!ads) return;
    // The completion may arrive on another thread, while the requests below change ad slots,
    // handler lists and timers. The handle is resolved again inside the queued work, as the
    // component may be gone by the time it runs. The status is not examined, so the requests go
    // out whatever it says.
    ads->RunOnMainThread([self = Self(this)] {
        AdsBackFillAdmob* me = self.Get();
        if (!me) return;
        me->RequestAndLoadInterstitialAd();
        me->RequestAndLoadInterstitialAd_Medium();
        me->RequestAndLoadInterstitialAd_AllPrice();
        me->RequestAndLoadRewardedAd();
        me->RequestAndLoadRewardedAd_Medium();
        me->RequestAndLoadRewardedAd_AllPrice();
    });
}

void AdsBackFillAdmob::OnAppStateChanged(services::ads::mobile::AppState state) {
    Log(std::string("App State is ") + services::ads::mobile::AppStateName(state));
    if (auto* ads = sdk()) ads->RunOnMainThread([] {});
}

// --- requests ---

AdsBackFillAdmob::AdRequest AdsBackFillAdmob::CreateAdRequest() {
    return RequestOf(High);
}
AdsBackFillAdmob::AdRequest AdsBackFillAdmob::CreateAdRequest_Medium() {
    return RequestOf(Medium);
}
AdsBackFillAdmob::AdRequest AdsBackFillAdmob::CreateAdRequest_AllPrice() {
    return RequestOf(AllPrice);
}

// Returns the owning pointer by reference so that a request can replace the ad in place. Any tier
// other than High or Medium falls to the all-price slot.
std::unique_ptr<AdsBackFillAdmob::InterstitialAd>& AdsBackFillAdmob::InterOf(Tier tier) {
    return tier == High ? interstitialAd : tier == Medium ? interstitialMediumAd : interstitialAllPriceAd;
}

std::unique_ptr<AdsBackFillAdmob::RewardedAd>& AdsBackFillAdmob::RewardOf(Tier tier) {
    return tier == High ? rewardedAd : tier == Medium ? rewardedMediumAd : rewardedAllPriceAd;
}

void AdsBackFillAdmob::RequestInterstitial(Tier tier) {
    services::ads::mobile::MobileAdsSdk* ads = sdk();
    if (!ads) return;
    Log(kTiers[tier].interRequestLog);
    std::unique_ptr<InterstitialAd>& slot = InterOf(tier);
    // The old ad's subscriptions are dropped before it is destroyed, so the list holds only
    // connections to the tier's current ad.
    interHandlers_[tier].clear();
    if (slot) slot->Destroy();
    slot = ads->CreateInterstitialAd(tier == High     ? InterId
                                     : tier == Medium ? InterMediumId
                                                      : InterAllPriceId);

    InterstitialAd& ad = *slot;
    auto& handlers = interHandlers_[tier];
    const Self self(this);
    // All handlers are attached before LoadAd below, so a result that comes back at once is not
    // missed. Those that need the component capture the handle and the tier by value, since they
    // outlive this call.
    handlers.push_back(ad.OnAdLoaded.Subscribe([] { Log("Interstitial ad loaded."); }));
    handlers.push_back(ad.OnAdFailedToLoad.Subscribe(
        [](const AdError& error) { Log("Interstitial ad failed to load with error: " + error.message); }));
    handlers.push_back(ad.OnAdOpening.Subscribe([self, tier] {
        if (AdsBackFillAdmob* me = self.Get()) me->OnInterstitialOpening(tier);
    }));
    handlers.push_back(ad.OnAdClosed.Subscribe([self, tier] {
        if (AdsBackFillAdmob* me = self.Get()) me->OnInterstitialClosed(tier);
    }));
    handlers.push_back(
        ad.OnAdDidRecordImpression.Subscribe([] { Log("Interstitial ad recorded an impression."); }));
    handlers.push_back(
        ad.OnAdFailedToShow.Subscribe([](const AdError&) { Log("Interstitial ad failed to show."); }));
    handlers.push_back(ad.OnPaidEvent.Subscribe(
        [](const AdValue& value) { Log(PaidText("Interstitial ad received a paid event.", value)); }));

    ad.LoadAd(RequestOf(tier));
    // Not loaded yet, so this asks once more at once and starts the tier's timer.
    CheckLoadInterstitial(tier);
}

frame::Routine AdsBackFillAdmob::RepeatCheck(AdsBackFillAdmob* self, Tier tier) {
    for (;;) {
        // Waiting comes before checking, because whoever starts the timer has just dealt with the
        // load itself. If the ad is still missing after 6 seconds, the check asks again and a new
        // timer looks at about 12; if it is loaded, this same loop simply goes on.
        co_await engine::routine::WaitSeconds(kCheckSeconds);
        self->CheckLoadInterstitial(tier);
    }
}

void AdsBackFillAdmob::CheckLoadInterstitial(Tier tier) {
    std::unique_ptr<InterstitialAd>& ad = InterOf(tier);
    // A loaded ad needs no new request, which makes this cheap to call from the timer and from the
    // opening and closing handlers alike.
    if (ad && ad->IsLoaded()) return;
    // NOTE: run by the timer itself, this ends that timer and starts a fresh one; a loaded ad
    // never stops it, later runs just find the ad loaded.
    StopCoroutine(kTiers[tier].checkTimer);
    // Stopping by name first keeps one timer per tier, however many callers find the ad missing.
    StartCoroutine(RepeatCheck(this, tier), kTiers[tier].checkTimer);
    // Before the tier's first request the slot is empty: the timer then runs, but there is nothing
    // to load yet.
    if (ad) ad->LoadAd(RequestOf(tier));
}

void AdsBackFillAdmob::RequestRewarded(Tier tier) {
    services::ads::mobile::MobileAdsSdk* ads = sdk();
    if (!ads) return;
    Log("Requesting Rewarded ad.");
    // Rewarded ads have no timer. After the load at the end of this method, the next one comes
    // from an opening or closing event or from another call to this method.
    rewardHandlers_[tier].clear();
    // The earlier object is let go without being destroyed first.
    std::unique_ptr<RewardedAd>& slot = RewardOf(tier);
    slot = ads->CreateRewardedAd(tier == High     ? RewardId
                                 : tier == Medium ? RewardMediumId
                                                  : RewardAllPriceId);

    RewardedAd& ad = *slot;
    auto& handlers = rewardHandlers_[tier];
    const Self self(this);
    handlers.push_back(ad.OnAdLoaded.Subscribe([] { Log("Reward ad loaded."); }));
    handlers.push_back(
        ad.OnAdFailedToLoad.Subscribe([](const AdError&) { Log("Reward ad failed to load."); }));
    handlers.push_back(ad.OnAdOpening.Subscribe([self, tier] {
        if (AdsBackFillAdmob* me = self.Get()) me->OnRewardedOpening(tier);
    }));
    handlers.push_back(ad.OnAdFailedToShow.Subscribe(
        [](const AdError& error) { Log("Reward ad failed to show with error: " + error.message); }));
    handlers.push_back(ad.OnAdClosed.Subscribe([self, tier] {
        if (AdsBackFillAdmob* me = self.Get()) me->OnRewardedClosed(tier);
    }));
    handlers.push_back(ad.OnUserEarnedReward.Subscribe([](double amount) {
        // to_string gives six decimals, so 2.5 arrives as "2.500000" and is cut to "2.5". For 10
        // the text "10.000000" is first cut to "10.", since the search stops at the point and
        // spares the zero before it, and then the point is dropped, leaving "10".
        std::string text = std::to_string(amount);
        // The amount as a number is written, not as a fixed six-decimal text.
        text.erase(text.find_last_not_of('0') + 1);
        if (!text.empty() && text.back() == '.') text.pop_back();
        Log("User earned Reward ad reward: " + text);
    }));
    handlers.push_back(
        ad.OnAdDidRecordImpression.Subscribe([] { Log("Reward ad recorded an impression."); }));
    handlers.push_back(ad.OnPaidEvent.Subscribe(
        [](const AdValue& value) { Log(PaidText("Rewarded ad received a paid event.", value)); }));

    ad.LoadAd(RequestOf(tier));
}

// --- handlers ---

void AdsBackFillAdmob::OnInterstitialOpening(Tier tier) {
    Log("Interstitial ad opening.");
    // Listeners hear of the opening before it is reported to attribution and analytics.
    AdsShowCallback.Raise(true);
    AfInterBackFillDisplayed();
    kTiers[tier].interOpened();
    // Asks for a new ad only if this one no longer counts as loaded; the closing handler makes the
    // same check again.
    CheckLoadInterstitial(tier);
}

void AdsBackFillAdmob::OnInterstitialClosed(Tier tier) {
    Log("Interstitial ad closed.");
    AdsShowCallback.Raise(false);
    CheckLoadInterstitial(tier);
}

void AdsBackFillAdmob::ReloadRewarded(Tier tier) {
    // Loads into the same ad object, so the subscriptions made in RequestRewarded stay valid.
    // Unlike the interstitial check it does not ask whether an ad is already loaded; an empty slot
    // is skipped.
    if (std::unique_ptr<RewardedAd>& ad = RewardOf(tier)) ad->LoadAd(RequestOf(tier));
}

void AdsBackFillAdmob::OnRewardedOpening(Tier tier) {
    Log("Reward ad opening.");
    AdsShowCallback.Raise(true);
    AfRewardBackFillDisplayed();
    // Analytics gets the tier as its enum number: 0 for high, 1 for medium, 2 for all-price.
    // Renumbering Tier would change what is reported.
    GameAnalytic::RewardBackFillAds(static_cast<int>(tier));
    ReloadRewarded(tier);
}

void AdsBackFillAdmob::OnRewardedClosed(Tier tier) {
    Log("Reward ad closed.");
    AdsShowCallback.Raise(false);
    ReloadRewarded(tier);
}

// --- attribution ---

void AdsBackFillAdmob::AfInterBackFillDisplayed() {
    // SendAdAttribution catches and logs the SDK's standard exceptions, so such a failure does not
    // keep the opening handler from its analytics call and load check.
    SendAdAttribution("af_bf_displayed");
}
void AdsBackFillAdmob::AfRewardBackFillDisplayed() {
    SendAdAttribution("af_bf_rewarded_ad_displayed");
}

// --- show operations: nothing shows a backfill ad ---

void AdsBackFillAdmob::ShowInterstitialAd() {}
// The success callback is not called either, so a caller must not wait for it.
void AdsBackFillAdmob::ShowRewardVideo(int /*id*/, std::function<void(int)> /*success*/) {}

void AdsBackFillAdmob::DestroyInterstitialAd() {
    if (interstitialAd) interstitialAd->Destroy();
}

bool AdsBackFillAdmob::InterstitialLoaded(Tier tier) const {
    // The slot is picked again here because InterOf is not const and hands out a changeable
    // pointer. An empty slot counts as not loaded.
    const InterstitialAd* ad = (tier == High     ? interstitialAd
                                : tier == Medium ? interstitialMediumAd
                                                 : interstitialAllPriceAd)
                                   .get();
    return ad && ad->IsLoaded();
}

bool AdsBackFillAdmob::RewardedLoaded(Tier tier) const {
    const RewardedAd* ad = (tier == High     ? rewardedAd
                            : tier == Medium ? rewardedMediumAd
                                             : rewardedAllPriceAd)
                               .get();
    // Null until the tier's first rewarded request, which reads as not loaded.
    return ad && ad->IsLoaded();
}

}  // namespace game::ads
