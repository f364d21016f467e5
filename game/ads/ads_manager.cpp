/*
 * Runs the mediation SDK's interstitials, rewarded videos and banner. OnEnable starts the SDK, and
 * its initialized event attaches the listeners and begins loading. Show requests leave the id, the
 * callback and the reward mode in members, which the SDK's later notifications read to pay the
 * reward. Those notifications also request the next ad and raise the signals that tell the
 * app-open components a full-screen ad is up, while named timers repeat loads until an ad is
 * ready.
 */
#include "game/ads/ads_manager.h"

#include "engine/core/log.h"
#include "engine/routine/routine.h"
#include "game/ads/ad_attribution.h"
#include "game/ads/ads_capping.h"
#include "game/analytics/game_analytic.h"
#include "services/dispatch/provider.h"

namespace game::ads {

using analytics::GameAnalytic;
using services::dispatch::Provider;

namespace {

// Names by which a restart finds and stops the routine already pending.
constexpr const char* kCheckLoadInters = "CheckLoadInters";
constexpr const char* kCheckLoadReward = "CheckLoadReward";
constexpr const char* kLoadInterRoutine = "LoadInterRoutine";

// A listener that calls `method` on the manager while it lives.
template <class... Args>
auto Bind(AdsManager* self, void (AdsManager::*method)(Args...)) {
    return [handle = engine::scene::Handle<AdsManager>(self), method](Args... args) {
        if (AdsManager* me = handle.Get()) (me->*method)(args...);
    };
}

}  // namespace

// Looked up on each call and may be null. The show methods use the result untested only after
// IsVideoAvailable or IsInterAvailable has returned true, which already proves it non-null.
services::ads::MediationSdk* AdsManager::sdk() const {
    return Provider<services::ads::MediationSdk>::Get();
}

// --- start-up ---

void AdsManager::OnEnable() {
    if (IsOff) return;
    services::ads::MediationSdk* ads = sdk();
    if (!ads) {
        engine::core::Log("[AdsManager.class] - no ad-mediation SDK on this device; ads stay off");
        return;
    }
    // Subscribed before Initialize, so the event is caught even if it is raised during that call.
    // The key likewise has to be set first.
    initialized_ = ads->initialized.Subscribe(Bind(this, &AdsManager::OnSdkInitialized));
    ads->SetSdkKey(SdkKey);
    ads->Initialize();
}

void AdsManager::OnSdkInitialized() {
    InitVideoAds();
    InitInter();
    // Creates the banner that the following ShowBanner displays, so these two keep their order.
    InitBanner();
    ShowBanner();
    InitAdRevenue();
}

void AdsManager::InitVideoAds() {
    services::ads::MediationSdk* ads = sdk();
    if (!ads) return;
    auto& r = ads->rewarded;
    // Clearing first keeps a repeated initialization from leaving two sets of listeners, which
    // would pay each reward twice.
    rewardedHandlers_.clear();
    rewardedHandlers_.push_back(r.loaded.Subscribe(Bind(this, &AdsManager::OnRewardedAdLoadedEvent)));
    rewardedHandlers_.push_back(r.loadFailed.Subscribe(Bind(this, &AdsManager::OnRewardedAdLoadFailedEvent)));
    rewardedHandlers_.push_back(r.displayed.Subscribe(Bind(this, &AdsManager::OnRewardedAdDisplayedEvent)));
    rewardedHandlers_.push_back(r.clicked.Subscribe(Bind(this, &AdsManager::OnRewardedAdClickedEvent)));
    rewardedHandlers_.push_back(
        r.revenuePaid.Subscribe(Bind(this, &AdsManager::OnRewardedAdRevenuePaidEvent)));
    rewardedHandlers_.push_back(r.hidden.Subscribe(Bind(this, &AdsManager::OnRewardedAdHiddenEvent)));
    rewardedHandlers_.push_back(
        r.displayFailed.Subscribe(Bind(this, &AdsManager::OnRewardedAdFailedToDisplayEvent)));
    rewardedHandlers_.push_back(
        r.receivedReward.Subscribe(Bind(this, &AdsManager::OnRewardedAdReceivedRewardEvent)));
    // A plain load with no timer behind it; the repeated checks begin only if a load fails.
    LoadRewardedAd();
}

void AdsManager::InitInter() {
    services::ads::MediationSdk* ads = sdk();
    if (!ads) return;
    auto& i = ads->interstitial;
    interHandlers_.clear();
    interHandlers_.push_back(i.loaded.Subscribe(Bind(this, &AdsManager::OnInterstitialLoadedEvent)));
    interHandlers_.push_back(i.loadFailed.Subscribe(Bind(this, &AdsManager::OnInterstitialLoadFailedEvent)));
    interHandlers_.push_back(i.displayed.Subscribe(Bind(this, &AdsManager::OnInterstitialDisplayedEvent)));
    interHandlers_.push_back(i.clicked.Subscribe(Bind(this, &AdsManager::OnInterstitialClickedEvent)));
    interHandlers_.push_back(i.hidden.Subscribe(Bind(this, &AdsManager::OnInterstitialHiddenEvent)));
    interHandlers_.push_back(
        i.displayFailed.Subscribe(Bind(this, &AdsManager::OnInterstitialAdFailedToDisplayEvent)));
    // Requests the first interstitial and starts its 5-second timer; the 8-second loop below runs
    // beside it.
    CheckLoadInters();
    StopCoroutine(kLoadInterRoutine);
    StartCoroutine(LoadInterRoutine(this), kLoadInterRoutine);
}

void AdsManager::InitBanner() {
    services::ads::MediationSdk* ads = sdk();
    if (!ads) return;
    auto& b = ads->banner;
    bannerHandlers_.clear();
    bannerHandlers_.push_back(b.loaded.Subscribe(Bind(this, &AdsManager::OnBannerAdLoadedEvent)));
    bannerHandlers_.push_back(b.loadFailed.Subscribe(Bind(this, &AdsManager::OnBannerAdLoadFailedEvent)));
    bannerHandlers_.push_back(b.clicked.Subscribe(Bind(this, &AdsManager::OnBannerAdClickedEvent)));
    bannerHandlers_.push_back(b.expanded.Subscribe(Bind(this, &AdsManager::OnBannerAdExpandedEvent)));
    bannerHandlers_.push_back(b.collapsed.Subscribe(Bind(this, &AdsManager::OnBannerAdCollapsedEvent)));
    // The banner is created after its listeners are attached, so its first load result is not
    // missed.
    ads->CreateBanner(AdBannerId, services::ads::BannerPosition::TopRight);
    ads->SetBannerBackgroundColor(AdBannerId, glm::vec4(0.0f));
}

void AdsManager::InitAdRevenue() {
    services::ads::MediationSdk* ads = sdk();
    if (!ads) return;
    // One handler serves the revenue of all four formats. The rewarded signal therefore has two
    // listeners, this one and the empty one attached in InitVideoAds.
    revenueHandlers_.clear();
    for (auto* signal : {&ads->interstitial.revenuePaid, &ads->rewarded.revenuePaid, &ads->banner.revenuePaid,
                         &ads->mrec.revenuePaid})
        revenueHandlers_.push_back(signal->Subscribe(Bind(this, &AdsManager::OnAdRevenuePaidEvent)));
}

// --- load upkeep ---

frame::Routine AdsManager::Repeat(AdsManager* self, double first, double every,
                                  void (AdsManager::*action)()) {
    // With 5 and 5 the action runs at seconds 5, 10, 15 and so on. The loop has no exit of its
    // own; it ends by StopCoroutine under its name.
    co_await engine::routine::WaitSeconds(first);
    for (;;) {
        (self->*action)();
        co_await engine::routine::WaitSeconds(every);
    }
}

// Does not stop an earlier timer of the same name; callers do that first.
void AdsManager::InvokeRepeating(const char* name, double first, double every, void (AdsManager::*action)()) {
    StartCoroutine(Repeat(this, first, every, action), name);
}

// A second check that never gives up, independent of the timer that CheckLoadInters restarts. With
// nothing ready from second 0 and no load failure reported, the timer fires at 5 and is due at 10;
// this loop runs at 8 and moves it to 13.
frame::Routine AdsManager::LoadInterRoutine(AdsManager* self) {
    for (;;) {
        co_await engine::routine::WaitSeconds(8.0);
        self->CheckLoadInters();
    }
}

void AdsManager::CheckLoadInters() {
    // With an ad ready nothing is requested, but a timer already running goes on checking, so it
    // notices when the ad has been used.
    if (IsInterAvailable()) return;
    // NOTE: when the repeating timer itself runs this, it ends itself here and starts anew.
    StopCoroutine(kCheckLoadInters);
    // Restarted even when there is no SDK, in which case only the load is skipped.
    InvokeRepeating(kCheckLoadInters, 5.0, 5.0, &AdsManager::CheckLoadInters);
    if (auto* ads = sdk()) ads->LoadInterstitial(AdInterId);
}

// The rewarded counterpart of CheckLoadInters, on a 6-second timer and without a second loop.
void AdsManager::CheckLoadReward() {
    if (IsVideoAvailable()) return;
    StopCoroutine(kCheckLoadReward);
    InvokeRepeating(kCheckLoadReward, 6.0, 6.0, &AdsManager::CheckLoadReward);
    if (auto* ads = sdk()) ads->LoadRewardedAd(AdRewardId);
}

void AdsManager::LoadRewardedAd() {
    if (auto* ads = sdk()) ads->LoadRewardedAd(AdRewardId);
}

bool AdsManager::IsVideoAvailable() const {
    auto* ads = sdk();
    return ads && ads->IsRewardedAdReady(AdRewardId);
}

bool AdsManager::IsInterAvailable() const {
    auto* ads = sdk();
    return ads && ads->IsInterstitialReady(AdInterId);
}

// --- requests ---

void AdsManager::ShowRewardVideo(int id, std::function<void(int)> success) {
    // Without a ready video the same id and callback go to an interstitial, which then pays the
    // reward when it closes.
    if (!IsVideoAvailable()) {
        ShowInterReward(id, std::move(success));
        return;
    }
    _id = id;
    // An empty callback does not clear the stored one: the previous request's callback stays in
    // place and will be called with the new id.
    if (success) RewardCallback = std::move(success);
    sdk()->ShowRewardedAd(AdRewardId);
    AfRewardAdEligible();
}

void AdsManager::ShowInterReward(int id, std::function<void(int)> success) {
    // Tells OnInterstitialHiddenEvent to pay the reward, because an interstitial has no reward
    // notification of its own.
    _isInterReward = true;
    _id = id;
    if (success) RewardCallback = std::move(success);
    // With no interstitial ready the request ends here: nothing is shown and the callback is not
    // called.
    if (!IsInterAvailable()) return;
    sdk()->ShowInterstitial(AdInterId);
    AfInterEligible();
}

void AdsManager::ShowInter() {
    // Reset before any test, so an ordinary interstitial cannot pay the reward of an earlier
    // ShowInterReward when it closes.
    _isInterReward = false;
    _id = 0;
    // Tested before availability, so a refused call does not request a load either.
    if (!AdsCapping::IsCanShowInter) return;
    if (!IsInterAvailable()) {
        CheckLoadInters();
        return;
    }
    sdk()->ShowInterstitial(AdInterId);
    // The interval starts only once an ad has been handed to the SDK; a call that found none ready
    // costs the player no waiting time.
    if (auto* adsCapping = AdsCapping::Instance()) adsCapping->Capping();
    AfInterEligible();
}

// Neither tests nor starts the AdsCapping interval, which is what sets it apart from ShowInter.
// When no ad is ready it requests one and the present moment passes without an ad.
void AdsManager::ShowInterstitial(const std::string& placement) {
    _isInterReward = false;
    _id = 0;
    if (!IsInterAvailable()) {
        CheckLoadInters();
        return;
    }
    sdk()->ShowInterstitial(AdInterId, placement);
    AfInterEligible();
}

void AdsManager::ShowInterNoCapping() {
    ShowInterstitial({});
}

// The start of a game and a return to it use the same placement, so the flag changes nothing.
void AdsManager::ShowInterOpenAds(bool /*isStart*/) {
    ShowInterstitial(kAppOpenPlacement);
}

void AdsManager::ShowBanner() {
    if (auto* ads = sdk()) ads->ShowBanner(AdBannerId);
}

// Hides the banner only; its creation stays with InitBanner.
void AdsManager::DestroyBanner() {
    if (auto* ads = sdk()) ads->HideBanner(AdBannerId);
}

// --- attribution ---

void AdsManager::SendAttribution(const char* event) {
    SendAdAttribution(event);
}

void AdsManager::AfInterApiCalled() {
    // Sent from the loaded notification, so it counts ads that arrived, not requests made.
    SendAttribution("af_inters_api_called");
}
void AdsManager::AfInterEligible() {
    SendAttribution("af_inters_ad_eligible");
}
void AdsManager::AfInterDisplayed() {
    SendAttribution("af_inters_displayed");
}
void AdsManager::AfRewardApiCalled() {
    SendAttribution("af_rewarded_api_called");
}
void AdsManager::AfRewardAdEligible() {
    SendAttribution("af_rewarded_ad_eligible");
}
void AdsManager::AfRewardAdDisplayed() {
    SendAttribution("af_rewarded_ad_displayed");
}

// --- interstitial notifications ---

void AdsManager::OnInterstitialLoadedEvent(const std::string&, const AdInfo&) {
    AfInterApiCalled();
}

void AdsManager::OnInterstitialLoadFailedEvent(const std::string&, const ErrorInfo&) {
    CheckLoadInters();
}

void AdsManager::OnInterstitialDisplayedEvent(const std::string&, const AdInfo&) {
    GameAnalytic::InterAds();
    // Requests the next interstitial while this one is on screen, if the SDK no longer reports one
    // ready.
    CheckLoadInters();
    AfInterDisplayed();
    // The first signal is raised for interstitials and rewarded videos alike, the second for
    // interstitials alone. AdsInterOpenAds takes its guard from the first and its capping from the
    // second.
    AdsShowCallback.Raise(true);
    AdsInterShowCallback.Raise(true);
    _isAdsShowing = true;
}

void AdsManager::OnInterstitialAdFailedToDisplayEvent(const std::string&, const ErrorInfo&, const AdInfo&) {
    // No show signal is raised, since no ad reached the screen and no close will follow to lower
    // the listeners' guards.
    CheckLoadInters();
    GameAnalytic::InterShowError();
}

void AdsManager::OnInterstitialClickedEvent(const std::string&, const AdInfo&) {}

void AdsManager::OnInterstitialHiddenEvent(const std::string&, const AdInfo&) {
    // A reward interstitial pays on closing, whatever time the player spent on it. The mode and
    // callback stay set until another request changes them.
    if (_isInterReward) {
        if (RewardCallback) RewardCallback(_id);
        GameAnalytic::InterRewardAds();
    }
    GameAnalytic::InterAds();
    CheckLoadInters();
    // Lets the app-open components begin the one-second wait that lowers their guards.
    AdsShowCallback.Raise(false);
    AdsInterShowCallback.Raise(false);
    _isAdsShowing = false;
}

// --- rewarded notifications ---

void AdsManager::OnRewardedAdLoadedEvent(const std::string&, const AdInfo&) {
    AfRewardApiCalled();
}

void AdsManager::OnRewardedAdLoadFailedEvent(const std::string&, const ErrorInfo&) {
    // Starts the 6-second checks, which then repeat the load until a video is ready.
    CheckLoadReward();
}

void AdsManager::OnRewardedAdDisplayedEvent(const std::string&, const AdInfo&) {
    GameAnalytic::RewardAds();
    AfRewardAdDisplayed();
    AdsShowCallback.Raise(true);
    _isAdsShowing = true;
}

void AdsManager::OnRewardedAdFailedToDisplayEvent(const std::string&, const ErrorInfo&, const AdInfo&) {
    // Receives the id of the request that could not be shown; the success callback is not called.
    if (RewardFailedCallback) RewardFailedCallback(_id);
    LoadRewardedAd();
}

void AdsManager::OnRewardedAdClickedEvent(const std::string&, const AdInfo&) {}

void AdsManager::OnRewardedAdHiddenEvent(const std::string&, const AdInfo&) {
    // Loads the next video directly, without testing whether one is ready and without touching the
    // timer.
    LoadRewardedAd();
    AdsShowCallback.Raise(false);
    _isAdsShowing = false;
}

void AdsManager::OnRewardedAdReceivedRewardEvent(const std::string&, const services::ads::Reward&,
                                                 const AdInfo&) {
    // _id is the one stored by the latest request. The reward is paid here and not on closing, so
    // a video that ends without this notification pays nothing.
    GameAnalytic::WatchAds(_id);
    if (RewardCallback) RewardCallback(_id);
}

// Left empty because OnAdRevenuePaidEvent listens to the same signal and does the reporting.
void AdsManager::OnRewardedAdRevenuePaidEvent(const std::string&, const AdInfo&) {}

// --- banner notifications ---

void AdsManager::OnBannerAdLoadedEvent(const std::string&, const AdInfo&) {
    engine::core::Log("Banner ad loaded");
}
void AdsManager::OnBannerAdLoadFailedEvent(const std::string&, const ErrorInfo&) {}
void AdsManager::OnBannerAdClickedEvent(const std::string&, const AdInfo&) {
    engine::core::Log("Banner ad clicked");
}
void AdsManager::OnBannerAdExpandedEvent(const std::string&, const AdInfo&) {}
void AdsManager::OnBannerAdCollapsedEvent(const std::string&, const AdInfo&) {}

// --- revenue ---

void AdsManager::OnAdRevenuePaidEvent(const std::string& adUnitId, const AdInfo& adInfo) {
    using services::analytics::Parameter;
    // Platform and currency are fixed text, the rest comes from the notification. The revenue is
    // passed on without conversion.
    const std::vector<Parameter> parameters = {
        {"ad_platform", std::string("AppLovin")},
        {"ad_source", adInfo.networkName},
        {"ad_unit_name", adUnitId},
        {"ad_format", adInfo.placement},
        {"value", adInfo.revenue},
        {"currency", std::string("USD")},
    };
    GameAnalytic::AdImpression(parameters);
}

}  // namespace game::ads
