#pragma once
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/signal.h"
#include "game/base/singleton_game.h"
#include "services/ads/mobile_ads_sdk.h"

namespace game::ads {

// The second ad network as a backfill beside the mediation manager: keeps one interstitial
// and one rewarded ad loaded in each of three price tiers (high, medium, all-price), each
// requested with its tier's keyword, and reports any backfill ad that opens.
// NOTE: nothing in the game shows a backfill ad; the show operations are deliberately empty,
// so the opening and closing handlers run only if the network itself reports such events.
class AdsBackFillAdmob : public frame::SingletonGame<AdsBackFillAdmob> {
  public:
    using InterstitialAd = services::ads::mobile::InterstitialAd;
    using RewardedAd = services::ads::mobile::RewardedAd;
    using AdRequest = services::ads::mobile::AdRequest;

    enum Tier { High = 0, Medium = 1, AllPrice = 2 };

    // Settings of the object that carries the behaviour.
    bool IsOff = false;
    std::string InterId, InterMediumId, InterAllPriceId;
    std::string RewardId, RewardMediumId, RewardAllPriceId;
    std::vector<std::string> TestDeviceIds;

    // The current ad of each tier; owned here.
    std::unique_ptr<InterstitialAd> interstitialAd, interstitialMediumAd, interstitialAllPriceAd;
    std::unique_ptr<RewardedAd> rewardedAd, rewardedMediumAd, rewardedAllPriceAd;

    // Raised with true when a backfill ad opens and false when it closes.
    engine::core::Signal<bool> AdsShowCallback;

    void OnEnable() override;

    static AdRequest CreateAdRequest();
    static AdRequest CreateAdRequest_Medium();
    static AdRequest CreateAdRequest_AllPrice();

    void RequestAndLoadInterstitialAd() { RequestInterstitial(High); }
    void RequestAndLoadInterstitialAd_Medium() { RequestInterstitial(Medium); }
    void RequestAndLoadInterstitialAd_AllPrice() { RequestInterstitial(AllPrice); }
    void CheckLoadInters() { CheckLoadInterstitial(High); }
    void CheckLoadInters_Medium() { CheckLoadInterstitial(Medium); }
    void CheckLoadInters_AllPrice() { CheckLoadInterstitial(AllPrice); }
    void RequestAndLoadRewardedAd() { RequestRewarded(High); }
    void RequestAndLoadRewardedAd_Medium() { RequestRewarded(Medium); }
    void RequestAndLoadRewardedAd_AllPrice() { RequestRewarded(AllPrice); }

    void HandleInitCompleteAction(const services::ads::mobile::InitializationStatus& status);
    void OnAppStateChanged(services::ads::mobile::AppState state);

    void AfInterBackFillDisplayed();
    void AfRewardBackFillDisplayed();

    void ShowInterstitialAd();
    void ShowRewardVideo(int id, std::function<void(int)> success);
    void DestroyInterstitialAd();

    // For the dump: whether a tier's ad is loaded.
    bool InterstitialLoaded(Tier tier) const;
    bool RewardedLoaded(Tier tier) const;

  private:
    services::ads::mobile::MobileAdsSdk* sdk() const;
    std::unique_ptr<InterstitialAd>& InterOf(Tier tier);
    std::unique_ptr<RewardedAd>& RewardOf(Tier tier);
    void RequestInterstitial(Tier tier);
    void CheckLoadInterstitial(Tier tier);
    void RequestRewarded(Tier tier);
    void OnInterstitialOpening(Tier tier);
    void OnInterstitialClosed(Tier tier);
    void OnRewardedOpening(Tier tier);
    void OnRewardedClosed(Tier tier);
    void ReloadRewarded(Tier tier);
    static frame::Routine RepeatCheck(AdsBackFillAdmob* self, Tier tier);

    bool started_ = false;
    engine::core::Connection appState_;
    std::array<std::vector<engine::core::Connection>, 3> interHandlers_;
    std::array<std::vector<engine::core::Connection>, 3> rewardHandlers_;
};

}  // namespace game::ads
