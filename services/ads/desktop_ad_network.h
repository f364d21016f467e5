#pragma once
#include <cstdint>
#include <map>
#include <random>
#include <string>

#include <glm/glm.hpp>

#include "engine/core/time.h"
#include "engine/scene/handle.h"
#include "services/ads/ad_overlay.h"
#include "services/ads/ad_settings.h"
#include "services/ads/mediation_sdk.h"
#include "services/dispatch/main_queue.h"

namespace engine::ui {
class Image;
}

namespace services::ads {

// The mediation SDK's stand-in on desktop: one house-ad network that really loads (after a
// latency, with a fill rate), shows full-screen house ads over the game and a banner in a
// corner, and pays a plausible revenue per impression.
// Limitations: one network only, no ad units beyond those asked for, no clicks (nothing on a
// desktop house ad leads anywhere), banner expansion never happens.
// Every notification goes through the main queue, so it is raised on the main thread at the
// start of a frame, never inside the call that caused it.
class DesktopAdNetwork final : public MediationSdk {
  public:
    DesktopAdNetwork(AdSettings settings, dispatch::MainQueue& queue, std::uint64_t seed);
    ~DesktopAdNetwork() override;

    void SetSdkKey(std::string_view key) override;
    void Initialize() override;
    bool IsInitialized() const override { return initialized_; }

    void LoadInterstitial(const std::string& adUnit) override { Load(Kind::Interstitial, adUnit); }
    bool IsInterstitialReady(const std::string& adUnit) const override {
        return IsReady(Kind::Interstitial, adUnit);
    }
    void ShowInterstitial(const std::string& adUnit, const std::string& placement) override {
        Show(Kind::Interstitial, adUnit, placement);
    }
    void LoadRewardedAd(const std::string& adUnit) override { Load(Kind::Rewarded, adUnit); }
    bool IsRewardedAdReady(const std::string& adUnit) const override {
        return IsReady(Kind::Rewarded, adUnit);
    }
    void ShowRewardedAd(const std::string& adUnit, const std::string& placement) override {
        Show(Kind::Rewarded, adUnit, placement);
    }

    void CreateBanner(const std::string& adUnit, BannerPosition position) override;
    void SetBannerBackgroundColor(const std::string& adUnit, glm::vec4 color) override;
    void ShowBanner(const std::string& adUnit) override;
    void HideBanner(const std::string& adUnit) override;

    // For the driver and the dump: the full-screen ad on screen, or null.
    AdOverlay* overlay() const;
    bool bannerVisible() const;
    const AdSettings& settings() const { return settings_; }
    // Lets the command line or a test change the network's behaviour while it runs.
    AdSettings& mutableSettings() { return settings_; }

    static constexpr const char* kNetworkName = "Zarn House Ads";
    static constexpr int kErrorNoFill = 204;
    static constexpr int kErrorNotInitialized = -5;
    static constexpr int kErrorNotReady = -23;
    static constexpr int kErrorDisplay = -4205;
    static constexpr int kBannerSortOrder = -10;

  private:
    using Kind = AdOverlay::Kind;
    enum class State { Empty, Loading, Ready, Showing };
    struct Unit {
        State state = State::Empty;
        std::uint64_t generation = 0;  // tells a stale timer from the current one
        AdInfo info;
    };
    struct Banner {
        std::string adUnit;
        BannerPosition position = BannerPosition::TopRight;
        glm::vec4 background{0.0f};
        bool shown = false;
        bool loaded = false;
        std::uint64_t generation = 0;
        engine::scene::Handle<engine::scene::Object> view;
    };

    engine::core::Ticks Now() const;
    void Load(Kind kind, const std::string& adUnit);
    bool IsReady(Kind kind, const std::string& adUnit) const;
    void Show(Kind kind, const std::string& adUnit, const std::string& placement);
    FullscreenEvents& EventsOf(Kind kind) { return kind == Kind::Rewarded ? rewarded : interstitial; }
    Unit& UnitOf(Kind kind, const std::string& adUnit) { return units_[{kind, adUnit}]; }
    bool Fills();
    double Revenue(double low, double high);
    AdOverlay& EnsureOverlay();
    void OnOverlayClosed(bool watched);
    void LoadBanner();
    void BuildBannerView();
    void UpdateBannerView();
    static glm::vec2 CornerOf(BannerPosition position);

    AdSettings settings_;
    dispatch::MainQueue& queue_;
    std::mt19937_64 random_;
    bool keySet_ = false;
    bool initializing_ = false;
    bool initialized_ = false;
    std::map<std::pair<Kind, std::string>, Unit> units_;
    engine::scene::Handle<AdOverlay> overlay_;
    std::pair<Kind, std::string> showing_;
    AdInfo showingInfo_;
    Banner banner_;
    bool hasBanner_ = false;
    // Timers posted to the queue check this, so none of them outlives the network.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace services::ads
