#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/signal.h"

namespace services::ads {

// The second mobile-ads network, beside the mediation SDK: the backfill interstitials and
// rewarded ads and the app-open ad. Ad objects are created per unit, loaded with a request,
// and tell their own notifications. Implementations raise every notification and run every
// callback on the main thread, never inside the call that caused it.
namespace mobile {

enum class AppState { Foreground, Background };
// The names the SDK gives the states.
inline const char* AppStateName(AppState state) {
    return state == AppState::Foreground ? "Foreground" : "Background";
}

enum class ChildDirectedTreatment { Unspecified, Yes, No };

// The SDK's marker for emulators in a test-device list.
inline constexpr const char* kTestDeviceEmulator = "EMULATOR";

struct RequestConfiguration {
    ChildDirectedTreatment childDirected = ChildDirectedTreatment::Unspecified;
    std::vector<std::string> testDeviceIds;
};

struct AdRequest {
    std::vector<std::string> keywords;
};

struct AdError {
    int code = 0;
    std::string message;
};

// A paid impression: the currency code and the value in millionths of a currency unit.
struct AdValue {
    std::string currencyCode;
    std::int64_t value = 0;
};

struct InitializationStatus {
    // Adapter name -> whether it is ready.
    std::vector<std::pair<std::string, bool>> adapters;
};

enum class ScreenOrientation { Portrait, LandscapeLeft, LandscapeRight };

template <class... Args>
using Signal = engine::core::Signal<Args...>;

// An interstitial of one unit. Destroy releases it; a destroyed ad loads and tells nothing more.
class InterstitialAd {
  public:
    virtual ~InterstitialAd() = default;
    virtual void LoadAd(const AdRequest& request) = 0;
    virtual bool IsLoaded() const = 0;
    virtual void Destroy() = 0;
    virtual const std::string& adUnit() const = 0;

    Signal<> OnAdLoaded;
    Signal<const AdError&> OnAdFailedToLoad;
    Signal<> OnAdOpening;
    Signal<> OnAdClosed;
    Signal<const AdError&> OnAdFailedToShow;
    Signal<> OnAdDidRecordImpression;
    Signal<const AdValue&> OnPaidEvent;
};

// A rewarded ad of one unit.
class RewardedAd {
  public:
    virtual ~RewardedAd() = default;
    virtual void LoadAd(const AdRequest& request) = 0;
    virtual bool IsLoaded() const = 0;
    virtual const std::string& adUnit() const = 0;

    Signal<> OnAdLoaded;
    Signal<const AdError&> OnAdFailedToLoad;
    Signal<> OnAdOpening;
    Signal<const AdError&> OnAdFailedToShow;
    Signal<> OnAdClosed;
    Signal<double> OnUserEarnedReward;  // the reward's amount
    Signal<> OnAdDidRecordImpression;
    Signal<const AdValue&> OnPaidEvent;
};

// A loaded app-open ad, shown full screen once.
class AppOpenAd {
  public:
    virtual ~AppOpenAd() = default;
    virtual void Show() = 0;
    virtual const std::string& adUnit() const = 0;

    Signal<> OnAdDidPresentFullScreenContent;
    Signal<> OnAdDidDismissFullScreenContent;
    Signal<const AdError&> OnAdFailedToPresentFullScreenContent;
    Signal<> OnAdDidRecordImpression;
    Signal<const AdValue&> OnPaidEvent;
};

// Answers an app-open load: the ad, or null and the error.
using AppOpenLoadCallback = std::function<void(std::shared_ptr<AppOpenAd> ad, const AdError* error)>;

class MobileAdsSdk {
  public:
    virtual ~MobileAdsSdk() = default;

    // iOS only: whether the app's sound and animation pause while an ad is on screen.
    virtual void SetiOSAppPauseOnBackground(bool pause) = 0;
    virtual void SetRequestConfiguration(const RequestConfiguration& configuration) = 0;
    // Starts the SDK; `onComplete` runs once it has started (on a phone, on a worker thread).
    virtual void Initialize(std::function<void(const InitializationStatus&)> onComplete) = 0;
    // Runs `action` on the main thread soon after; safe to call from any thread.
    virtual void RunOnMainThread(std::function<void()> action) = 0;

    virtual std::unique_ptr<InterstitialAd> CreateInterstitialAd(const std::string& adUnit) = 0;
    virtual std::unique_ptr<RewardedAd> CreateRewardedAd(const std::string& adUnit) = 0;
    virtual void LoadAppOpenAd(const std::string& adUnit, ScreenOrientation orientation,
                               const AdRequest& request, AppOpenLoadCallback callback) = 0;

    // The app moved to the foreground or the background.
    Signal<AppState> AppStateChanged;
};

}  // namespace mobile
}  // namespace services::ads
