#pragma once
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/signal.h"
#include "game/ads/open_ads_status.h"
#include "game/base/singleton_game.h"
#include "services/ads/mobile_ads_sdk.h"

namespace game::ads {

// The second network's app-open ad: loaded at start, shown when the player comes back to the
// game, unless it is too old, a mediation ad has just been on screen or its capping runs.
// Also counts the app's starts ("open_session").
class AdsAppOpenAds : public frame::SingletonGame<AdsAppOpenAds> {
  public:
    using Clock = std::chrono::system_clock;

    // Settings of the object that carries the behaviour.
    bool IsOff = false;             // no ad is loaded or shown; starts are still counted
    std::int32_t CappingTime = 60;  // seconds after a displayed ad when returns show nothing
    std::string AdUnitId;

    std::shared_ptr<services::ads::mobile::AppOpenAd> ad;  // the loaded ad waiting to be shown
    bool isShowingAd = false;
    Clock::time_point loadTime{};  // when `ad` finished loading (UTC)
    engine::core::Signal<OpenAdsStatus> OpenAdsShowCallback;

    // The current UTC time; tests put their own clock here.
    std::function<Clock::time_point()> UtcNow = [] { return Clock::now(); };

    static constexpr const char* kOpenSessionKey = "open_session";
    // An ad this old is stale: never shown.
    static constexpr std::chrono::hours kMaxAdAge{4};
    static constexpr double kShowDelaySeconds = 0.2;
    static constexpr double kAfterMediationSeconds = 1.0;

    // From the second start of the app on.
    static bool IsCanOpen();
    bool IsAdAvailable() const;

    void OnEnable() override;
    void OnApplicationPause(bool paused) override;

    void NextSession();
    void RequestAndShow();
    void RequestAndLoadAppOpenAd();
    void ShowAdIfAvailable();

    void HandleAdDidPresentFullScreenContent();
    void HandleAdDidDismissFullScreenContent();
    void HandleAdFailedToPresentFullScreenContent(const services::ads::mobile::AdError& error);
    void HandleAdDidRecordImpression();
    void HandlePaidEvent(const services::ads::mobile::AdValue& value);

    // Whether this return to the app is this component's: its ad is on screen, asked to show,
    // or will be asked within the fifth of a second. The mediation interstitial used as an
    // app-open ad gives way then, so one return never stacks two full-screen ads.
    bool ClaimsReturn() const;

    // For the dump and tests.
    bool isApplovinShow() const { return _isApplovinShow; }
    bool isCapping() const { return _isCapping; }

  private:
    void Load();
    static frame::Routine AdsShowRoutine(AdsAppOpenAds* self);
    static frame::Routine ShowRoutine(AdsAppOpenAds* self);
    static frame::Routine CappingAppOpenAdsRoutine(AdsAppOpenAds* self);

    bool _isApplovinShow = false;
    bool _isCapping = false;
    bool showRequested_ = false;  // from the show request until presented or failed
    bool started_ = false;
    engine::core::Connection mediationShow_;
    std::vector<engine::core::Connection> adHandlers_;
};

}  // namespace game::ads
