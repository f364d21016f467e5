#pragma once
#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "engine/core/signal.h"

namespace services::ads {

// What the SDK tells about one ad: who served it, for which unit and placement, and what
// the impression earned (in USD; 0 until it is paid).
struct AdInfo {
    std::string networkName;
    std::string adUnitIdentifier;
    std::string placement;
    double revenue = 0.0;
};

struct ErrorInfo {
    int code = 0;
    std::string message;
};

struct Reward {
    std::string label;
    int amount = 0;
};

enum class AdFormat { Interstitial, Rewarded, Banner, MRec };

enum class BannerPosition { TopLeft, TopCenter, TopRight, BottomLeft, BottomCenter, BottomRight };

template <class... Args>
using Signal = engine::core::Signal<Args...>;

// Notifications of a full-screen format. The first argument is always the ad unit.
struct FullscreenEvents {
    Signal<const std::string&, const AdInfo&> loaded;
    Signal<const std::string&, const ErrorInfo&> loadFailed;
    Signal<const std::string&, const AdInfo&> displayed;
    Signal<const std::string&, const ErrorInfo&, const AdInfo&> displayFailed;
    Signal<const std::string&, const AdInfo&> clicked;
    Signal<const std::string&, const AdInfo&> hidden;
    Signal<const std::string&, const AdInfo&> revenuePaid;
};

struct RewardedEvents : FullscreenEvents {
    Signal<const std::string&, const Reward&, const AdInfo&> receivedReward;
};

// Notifications of the banner-like formats (banner, medium rectangle).
struct ViewEvents {
    Signal<const std::string&, const AdInfo&> loaded;
    Signal<const std::string&, const ErrorInfo&> loadFailed;
    Signal<const std::string&, const AdInfo&> clicked;
    Signal<const std::string&, const AdInfo&> expanded;
    Signal<const std::string&, const AdInfo&> collapsed;
    Signal<const std::string&, const AdInfo&> revenuePaid;
};

// The ad-mediation SDK as the game uses it. Every notification is raised on the main thread.
class MediationSdk {
  public:
    virtual ~MediationSdk() = default;

    // NOTE: the key is a secret of the publisher account: implementations never log it.
    virtual void SetSdkKey(std::string_view key) = 0;
    // Starts the SDK; `initialized` is raised once it is ready (never when it cannot start).
    virtual void Initialize() = 0;
    virtual bool IsInitialized() const = 0;

    virtual void LoadInterstitial(const std::string& adUnit) = 0;
    virtual bool IsInterstitialReady(const std::string& adUnit) const = 0;
    // An empty placement shows the ad without a placement name.
    virtual void ShowInterstitial(const std::string& adUnit, const std::string& placement = {}) = 0;

    virtual void LoadRewardedAd(const std::string& adUnit) = 0;
    virtual bool IsRewardedAdReady(const std::string& adUnit) const = 0;
    virtual void ShowRewardedAd(const std::string& adUnit, const std::string& placement = {}) = 0;

    virtual void CreateBanner(const std::string& adUnit, BannerPosition position) = 0;
    virtual void SetBannerBackgroundColor(const std::string& adUnit, glm::vec4 color) = 0;
    virtual void ShowBanner(const std::string& adUnit) = 0;
    virtual void HideBanner(const std::string& adUnit) = 0;

    Signal<> initialized;
    FullscreenEvents interstitial;
    RewardedEvents rewarded;
    ViewEvents banner;
    ViewEvents mrec;
};

}  // namespace services::ads
