/*
 * Keeps one app-open ad loaded and shows it when the app resumes. OnEnable counts the start,
 * requests the first ad and listens to the mediation manager; a resume starts a short wait that
 * ends in ShowAdIfAvailable, and the ad's own events then drive the Handle methods. A dismissed or
 * failed ad is dropped and the next one requested. Capping is tested at the resume, while the
 * mediation guard and the ad's age are tested after the wait.
 */
#include "game/ads/ads_app_open_ads.h"

#include "engine/core/log.h"
#include "engine/prefs/store.h"
#include "engine/routine/routine.h"
#include "game/ads/ads_manager.h"
#include "game/analytics/game_analytic.h"
#include "services/dispatch/provider.h"

namespace game::ads {

using services::ads::mobile::AdError;
using services::ads::mobile::AdValue;
using services::ads::mobile::AppOpenAd;

namespace {

constexpr const char* kAdsShowRoutine = "AdsShowRoutine";
constexpr const char* kShowRoutine = "ShowRoutine";
constexpr const char* kCappingRoutine = "CappingAppOpenAdsRoutine";

using Self = engine::scene::Handle<AdsAppOpenAds>;

// Turns a member function into a listener that holds a handle instead of a raw pointer, so an
// event arriving after the component is gone is dropped.
template <class... Args>
auto Bind(AdsAppOpenAds* self, void (AdsAppOpenAds::*method)(Args...)) {
    return [handle = Self(self), method](Args... args) {
        if (AdsAppOpenAds* me = handle.Get()) (me->*method)(args...);
    };
}

}  // namespace

bool AdsAppOpenAds::IsCanOpen() {
    // A missing key reads as 0 and NextSession adds one per run, so the first run gives 1 (false)
    // and the second gives 2 (true). The answer is right only once OnEnable has counted the
    // current run.
    return engine::prefs::Store::Get().GetInt(kOpenSessionKey, 0) > 1;
}

bool AdsAppOpenAds::IsAdAvailable() const {
    // The comparison is strict: an ad loaded at 10:00 is available at 13:59 and stale at 14:00
    // exactly.
    return ad != nullptr && UtcNow() - loadTime < kMaxAdAge;
}

bool AdsAppOpenAds::ClaimsReturn() const {
    if (IsOff) return false;
    // showRequested_ covers the gap between Show() and the presented event. The last term predicts
    // whether the pending ShowRoutine will find an ad it may show; capping belongs in it because a
    // capped resume starts no routine.
    return isShowingAd || showRequested_ || (!_isCapping && !_isApplovinShow && IsAdAvailable());
}

// --- start-up ---

void AdsAppOpenAds::OnEnable() {
    // Starts are counted on the first activation only: the component lives on the object kept
    // across scene loads, so that is once per run of the app.
    if (started_) return;
    // Set before the IsOff test, so a switched-off component still counts its start and does so
    // once.
    started_ = true;
    NextSession();
    if (IsOff) return;
    RequestAndShow();
    AdsManager* manager = AdsManager::Instance();
    if (!manager) return;
    mediationShow_ = manager->AdsShowCallback.Subscribe([self = Self(this)](bool shown) {
        AdsAppOpenAds* me = self.Get();
        if (!me) return;
        if (shown) {
            me->_isApplovinShow = true;
            return;
        }
        // A second close restarts the one-second wait, so the timer of an earlier close cannot
        // lower the guard too soon.
        me->StopCoroutine(kAdsShowRoutine);
        me->StartCoroutine(AdsShowRoutine(me), kAdsShowRoutine);
    });
}

void AdsAppOpenAds::NextSession() {
    auto& prefs = engine::prefs::Store::Get();
    prefs.SetInt(kOpenSessionKey, prefs.GetInt(kOpenSessionKey, 0) + 1);
}

frame::Routine AdsAppOpenAds::AdsShowRoutine(AdsAppOpenAds* self) {
    co_await engine::routine::WaitSeconds(kAfterMediationSeconds);
    self->_isApplovinShow = false;
}

// --- loading ---

void AdsAppOpenAds::RequestAndShow() {
    Load();
}

void AdsAppOpenAds::RequestAndLoadAppOpenAd() {
    Load();
}

void AdsAppOpenAds::Load() {
    auto* sdk = services::dispatch::Provider<services::ads::mobile::MobileAdsSdk>::Get();
    if (!sdk) return;
    // The result arrives through the callback, possibly long after this call, hence the handle. A
    // failed load only logs and leaves `ad` and `loadTime` as they were.
    sdk->LoadAppOpenAd(AdUnitId, services::ads::mobile::ScreenOrientation::LandscapeLeft, {},
                       [self = Self(this)](std::shared_ptr<AppOpenAd> loaded, const AdError* error) {
                           AdsAppOpenAds* me = self.Get();
                           if (!me) return;
                           if (error || !loaded) {
                               // The error may be null when no ad came either, so its message is
                               // read only after a test.
                               engine::core::Log("Failed to load the ad. (reason: " +
                                                 (error ? error->message : std::string("no ad")) + ")");
                               return;
                           }
                           me->ad = std::move(loaded);
                           // Age counts from the ad's arrival, not from the request.
                           me->loadTime = me->UtcNow();
                       });
}

// --- showing ---

void AdsAppOpenAds::OnApplicationPause(bool paused) {
    // Only a resume matters. Stopping the named routine first means that quick switching out and
    // back leaves one pending show, not several.
    if (paused || _isCapping) return;
    StopCoroutine(kShowRoutine);
    StartCoroutine(ShowRoutine(this), kShowRoutine);
}

frame::Routine AdsAppOpenAds::ShowRoutine(AdsAppOpenAds* self) {
    // Shorter than the guard after a mediation ad, so a return caused by closing one finds
    // the guard still up.
    co_await engine::routine::WaitSeconds(kShowDelaySeconds);
    self->ShowAdIfAvailable();
}

void AdsAppOpenAds::ShowAdIfAvailable() {
    // Checked here rather than at the resume, because an ad may have opened, expired or been
    // replaced during the wait.
    if (IsOff || !IsAdAvailable() || isShowingAd || !ad || _isApplovinShow) return;
    // Subscribed once per ad, however often it is asked to show.
    adHandlers_.clear();
    adHandlers_.push_back(ad->OnAdDidPresentFullScreenContent.Subscribe(
        Bind(this, &AdsAppOpenAds::HandleAdDidPresentFullScreenContent)));
    adHandlers_.push_back(ad->OnAdDidDismissFullScreenContent.Subscribe(
        Bind(this, &AdsAppOpenAds::HandleAdDidDismissFullScreenContent)));
    adHandlers_.push_back(ad->OnAdFailedToPresentFullScreenContent.Subscribe(
        Bind(this, &AdsAppOpenAds::HandleAdFailedToPresentFullScreenContent)));
    adHandlers_.push_back(
        ad->OnAdDidRecordImpression.Subscribe(Bind(this, &AdsAppOpenAds::HandleAdDidRecordImpression)));
    adHandlers_.push_back(ad->OnPaidEvent.Subscribe(Bind(this, &AdsAppOpenAds::HandlePaidEvent)));
    // Set before Show(), since the presented or failed event clears it: if that event came from
    // inside the call, setting it afterwards would leave it stuck on.
    showRequested_ = true;
    ad->Show();
}

void AdsAppOpenAds::HandleAdDidPresentFullScreenContent() {
    engine::core::Log("Displayed app open ad");
    showRequested_ = false;
    isShowingAd = true;
    OpenAdsShowCallback.Raise(OpenAdsStatus::Show);
    // The interval runs from display, not from closing, and a running one is not started again.
    if (!_isCapping) {
        _isCapping = true;
        StartCoroutine(CappingAppOpenAdsRoutine(this), kCappingRoutine);
    }
    analytics::GameAnalytic::OpenAds();
}

frame::Routine AdsAppOpenAds::CappingAppOpenAdsRoutine(AdsAppOpenAds* self) {
    co_await engine::routine::WaitSeconds(self->CappingTime);
    self->_isCapping = false;
}

void AdsAppOpenAds::HandleAdDidDismissFullScreenContent() {
    engine::core::Log("Closed app open ad");
    // Dropped before the new request, so IsAdAvailable stays false until the next ad arrives.
    // Listeners are told last, when the state is already settled.
    ad.reset();
    isShowingAd = false;
    RequestAndLoadAppOpenAd();
    OpenAdsShowCallback.Raise(OpenAdsStatus::Close);
}

void AdsAppOpenAds::HandleAdFailedToPresentFullScreenContent(const AdError& error) {
    engine::core::Log("Failed to present the ad (reason: " + error.message + ")");
    // The ad never reached the screen, so isShowingAd needs no reset and no capping was started;
    // the next return may try again as soon as a new ad is loaded.
    showRequested_ = false;
    ad.reset();
    RequestAndLoadAppOpenAd();
    OpenAdsShowCallback.Raise(OpenAdsStatus::Failed);
}

void AdsAppOpenAds::HandleAdDidRecordImpression() {
    engine::core::Log("Recorded ad impression");
}

void AdsAppOpenAds::HandlePaidEvent(const AdValue& value) {
    // NOTE: written as the network's sample writes it, without a closing bracket.
    engine::core::Log("Received paid event. (currency: " + value.currencyCode +
                      ", value: " + std::to_string(value.value));
}

}  // namespace game::ads
