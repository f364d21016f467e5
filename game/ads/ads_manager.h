#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/signal.h"
#include "game/base/singleton_game.h"
#include "services/ads/mediation_sdk.h"

namespace game::ads {

// The one behaviour that talks to the ad-mediation SDK: starts it, keeps an interstitial, a
// rewarded ad and the banner loaded, shows them when asked, turns the SDK's notifications into
// the game's callbacks, and reports ad, attribution and revenue events.
// NOTE: everything here runs on the main thread; the SDK raises its notifications there.
class AdsManager : public frame::SingletonGame<AdsManager> {
  public:
    using AdInfo = services::ads::AdInfo;
    using ErrorInfo = services::ads::ErrorInfo;

    // Settings of the object that carries the behaviour.
    bool IsOff = false;
    std::string AdRewardId;
    std::string AdInterId;
    std::string AdBannerId;
    std::string SdkKey;  // WARNING: secret of the publisher account; never logged

    std::function<void(int)> RewardCallback;          // the latest rewarded request's; never cleared
    std::function<void(int)> RewardFailedCallback;    // raised when a rewarded ad fails to display
    engine::core::Signal<bool> AdsShowCallback;       // full-screen ad displayed / closed
    engine::core::Signal<bool> AdsInterShowCallback;  // the same, interstitials alone

    void OnEnable() override;

    void ShowRewardVideo(int id, std::function<void(int)> success);
    void ShowInterReward(int id, std::function<void(int)> success);
    bool IsVideoAvailable() const;
    bool IsInterAvailable() const;
    void ShowInter();
    void ShowInterNoCapping();
    void ShowInterOpenAds(bool isStart);
    void ShowBanner();
    void DestroyBanner();

    void CheckLoadInters();
    void CheckLoadReward();
    void LoadRewardedAd();

    void InitVideoAds();
    void InitInter();
    void InitBanner();
    void InitAdRevenue();

    void AfInterApiCalled();
    void AfInterEligible();
    void AfInterDisplayed();
    void AfRewardApiCalled();
    void AfRewardAdEligible();
    void AfRewardAdDisplayed();

    // The SDK's notifications.
    void OnInterstitialLoadedEvent(const std::string& adUnitId, const AdInfo& adInfo);
    void OnInterstitialLoadFailedEvent(const std::string& adUnitId, const ErrorInfo& errorInfo);
    void OnInterstitialDisplayedEvent(const std::string& adUnitId, const AdInfo& adInfo);
    void OnInterstitialAdFailedToDisplayEvent(const std::string& adUnitId, const ErrorInfo& errorInfo,
                                              const AdInfo& adInfo);
    void OnInterstitialClickedEvent(const std::string& adUnitId, const AdInfo& adInfo);
    void OnInterstitialHiddenEvent(const std::string& adUnitId, const AdInfo& adInfo);
    void OnRewardedAdLoadedEvent(const std::string& adUnitId, const AdInfo& adInfo);
    void OnRewardedAdLoadFailedEvent(const std::string& adUnitId, const ErrorInfo& errorInfo);
    void OnRewardedAdDisplayedEvent(const std::string& adUnitId, const AdInfo& adInfo);
    void OnRewardedAdFailedToDisplayEvent(const std::string& adUnitId, const ErrorInfo& errorInfo,
                                          const AdInfo& adInfo);
    void OnRewardedAdClickedEvent(const std::string& adUnitId, const AdInfo& adInfo);
    void OnRewardedAdHiddenEvent(const std::string& adUnitId, const AdInfo& adInfo);
    void OnRewardedAdReceivedRewardEvent(const std::string& adUnitId, const services::ads::Reward& reward,
                                         const AdInfo& adInfo);
    void OnRewardedAdRevenuePaidEvent(const std::string& adUnitId, const AdInfo& adInfo);
    void OnBannerAdLoadedEvent(const std::string& adUnitId, const AdInfo& adInfo);
    void OnBannerAdLoadFailedEvent(const std::string& adUnitId, const ErrorInfo& errorInfo);
    void OnBannerAdClickedEvent(const std::string& adUnitId, const AdInfo& adInfo);
    void OnBannerAdExpandedEvent(const std::string& adUnitId, const AdInfo& adInfo);
    void OnBannerAdCollapsedEvent(const std::string& adUnitId, const AdInfo& adInfo);
    void OnAdRevenuePaidEvent(const std::string& adUnitId, const AdInfo& adInfo);

    // For the driver's dump and tests.
    int rewardId() const { return _id; }
    bool isInterReward() const { return _isInterReward; }
    bool isAdsShowing() const { return _isAdsShowing; }

    static constexpr const char* kAppOpenPlacement = "AppOpenAds";

  private:
    services::ads::MediationSdk* sdk() const;
    void OnSdkInitialized();
    void ShowInterstitial(const std::string& placement);
    void SendAttribution(const char* event);
    // Runs `action` after `first` seconds and then every `every` seconds, under `name`.
    void InvokeRepeating(const char* name, double first, double every, void (AdsManager::*action)());
    static frame::Routine Repeat(AdsManager* self, double first, double every, void (AdsManager::*action)());
    static frame::Routine LoadInterRoutine(AdsManager* self);

    int _id = 0;
    bool _isInterReward = false;
    bool _isAdsShowing = false;

    engine::core::Connection initialized_;
    std::vector<engine::core::Connection> rewardedHandlers_;
    std::vector<engine::core::Connection> interHandlers_;
    std::vector<engine::core::Connection> bannerHandlers_;
    std::vector<engine::core::Connection> revenueHandlers_;
};

}  // namespace game::ads
