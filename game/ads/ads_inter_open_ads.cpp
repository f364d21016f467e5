/*
 * Asks the ad manager for an interstitial at the start of a game and on later returns to the app.
 * Signals from the manager and the backfill maintain two blocks: _isApplovinShow while a
 * full-screen ad is up and for a second after, and _isCapping for CappingTime after an
 * interstitial is displayed. ShowInStartGame must have run once before returns count.
 */
#include "game/ads/ads_inter_open_ads.h"

#include "engine/routine/routine.h"
#include "game/ads/ads_app_open_ads.h"
#include "game/ads/ads_back_fill_admob.h"
#include "game/ads/ads_manager.h"
#include "game/analytics/game_analytic.h"

namespace game::ads {

namespace {

constexpr const char* kInterCloseRoutine = "InterCloseRoutine";
constexpr const char* kCappingRoutine = "CappingAppOpenAdsRoutine";
constexpr const char* kShowAdsRoutine = "ShowAdsRoutine";

using Self = engine::scene::Handle<AdsInterOpenAds>;

}  // namespace

void AdsInterOpenAds::OnEnable() {
    if (started_) return;
    started_ = true;
    if (IsOff) return;
    auto onFullscreen = [self = Self(this)](bool shown) {
        if (AdsInterOpenAds* me = self.Get()) me->OnFullscreenShow(shown);
    };
    AdsManager* manager = AdsManager::Instance();
    AdsBackFillAdmob* backfill = AdsBackFillAdmob::Instance();
    // Both sources are needed: with either missing, none of the three subscriptions is made.
    if (!manager || !backfill) return;
    mediationShow_ = manager->AdsShowCallback.Subscribe(onFullscreen);
    // Only the display matters here, so the interval runs from opening, not closing. Rewarded
    // videos do not raise this signal and therefore start no capping.
    interShow_ = manager->AdsInterShowCallback.Subscribe([self = Self(this)](bool shown) {
        AdsInterOpenAds* me = self.Get();
        if (!me || !shown) return;
        me->Capping();
        analytics::GameAnalytic::OpenAds();
    });
    backfillShow_ = backfill->AdsShowCallback.Subscribe(onFullscreen);
}

void AdsInterOpenAds::OnFullscreenShow(bool shown) {
    if (shown) {
        _isApplovinShow = true;
        return;
    }
    // Restarting the wait gives the latest close its full second.
    StopCoroutine(kInterCloseRoutine);
    StartCoroutine(InterCloseRoutine(this), kInterCloseRoutine);
}

frame::Routine AdsInterOpenAds::InterCloseRoutine(AdsInterOpenAds* self) {
    co_await engine::routine::WaitSeconds(kAfterFullscreenSeconds);
    self->_isApplovinShow = false;
}

void AdsInterOpenAds::Capping() {
    // A running interval is not extended: with 30 seconds, a second interstitial at second 20
    // still lets capping end at second 30.
    if (_isCapping) return;
    _isCapping = true;
    StartCoroutine(CappingAppOpenAdsRoutine(this), kCappingRoutine);
}

frame::Routine AdsInterOpenAds::CappingAppOpenAdsRoutine(AdsInterOpenAds* self) {
    co_await engine::routine::WaitSeconds(self->CappingTime);
    self->_isCapping = false;
}

void AdsInterOpenAds::ShowInStartGame() {
    // Only the first call of a run may show, and never on the app's very first start.
    const bool first = !_isShowInStartGame;
    // Set even when nothing is shown, so on the app's first start the later returns are still
    // opened.
    _isShowInStartGame = true;
    if (first && AdsAppOpenAds::IsCanOpen()) ShowAdIfAvailableStartGame();
}

void AdsInterOpenAds::ShowAdIfAvailableStartGame() {
    // Goes straight to Show, so a start, unlike a return, does not give way to the other app-open
    // component.
    Show(true);
}

void AdsInterOpenAds::ShowAdIfAvailable() {
    // NOTE: both app-open components wait the same fifth of a second after a return; the
    // second network's own app-open ad has the return when it has an ad for it.
    if (const AdsAppOpenAds* appOpen = AdsAppOpenAds::Existing(); appOpen && appOpen->ClaimsReturn()) return;
    Show(false);
}

void AdsInterOpenAds::Show(bool isStart) {
    if (_isApplovinShow || IsOff) return;
    if (AdsManager* manager = AdsManager::Existing()) manager->ShowInterOpenAds(isStart);
}

void AdsInterOpenAds::OnApplicationPause(bool paused) {
    // Capping is tested at the moment of return; the full-screen guard is tested in Show, after
    // the wait.
    if (paused || _isCapping || !_isShowInStartGame) return;
    StopCoroutine(kShowAdsRoutine);
    StartCoroutine(ShowAdsRoutine(this), kShowAdsRoutine);
}

frame::Routine AdsInterOpenAds::ShowAdsRoutine(AdsInterOpenAds* self) {
    co_await engine::routine::WaitSeconds(kShowDelaySeconds);
    self->ShowAdIfAvailable();
}

}  // namespace game::ads
