#pragma once
#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/scene/handle.h"
#include "services/ads/ad_overlay.h"
#include "services/ads/ad_settings.h"
#include "services/ads/mobile_ads_sdk.h"
#include "services/dispatch/main_queue.h"

namespace services::ads::mobile {

// The second network's stand-in on desktop: starts after a delay (a request before the
// start-up starts it and waits), loads every ad object after a latency with its unit's fill rate, and shows
// an app-open ad full screen over the game, labelled as the house ads are, until the player continues to the
// game. Limitations: interstitial and rewarded objects load but are never shown (nothing asks them to);
// keywords are recorded but do not change what fills; no clicks. Every answer goes through the main queue, so
// it runs on the main thread at the start of a frame, never inside the call that caused it.
class DesktopMobileAds final : public MobileAdsSdk {
  public:
    DesktopMobileAds(AdSettings settings, dispatch::MainQueue& queue, std::uint64_t seed);
    ~DesktopMobileAds() override;

    void SetiOSAppPauseOnBackground(bool pause) override;
    void SetRequestConfiguration(const RequestConfiguration& configuration) override;
    void Initialize(std::function<void(const InitializationStatus&)> onComplete) override;
    void RunOnMainThread(std::function<void()> action) override;
    std::unique_ptr<InterstitialAd> CreateInterstitialAd(const std::string& adUnit) override;
    std::unique_ptr<RewardedAd> CreateRewardedAd(const std::string& adUnit) override;
    void LoadAppOpenAd(const std::string& adUnit, ScreenOrientation orientation, const AdRequest& request,
                       AppOpenLoadCallback callback) override;

    // The app went to the background or came back (main thread).
    void NotifyAppState(AppState state);

    bool initialized() const { return initialized_; }
    bool testAds() const { return testAds_; }

    static constexpr int kErrorInternal = 0;
    static constexpr int kErrorNoFill = 3;

  private:
    class Ad;
    class Interstitial;
    class Rewarded;
    class AppOpen;

    engine::core::Ticks Now() const;
    // Runs `task` after `seconds`, unless the network is gone by then.
    void After(double seconds, std::function<void()> task);
    // Runs `task` a load latency after the start-up (starting it if need be).
    void AfterStartAndLatency(std::function<void()> task);
    void Post(std::function<void()> task);
    bool Fills(const std::string& adUnit);
    void ShowAppOpen(const std::shared_ptr<AppOpen>& ad);
    bool AnyAdOnScreen() const;

    AdSettings settings_;
    dispatch::MainQueue& queue_;
    std::mt19937_64 random_;
    bool initializing_ = false;
    bool initialized_ = false;
    bool testAds_ = false;
    std::vector<std::function<void()>> waiting_;  // for the start-up to complete
    engine::scene::Handle<AdOverlay> overlay_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace services::ads::mobile
