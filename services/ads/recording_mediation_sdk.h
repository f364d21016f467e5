#pragma once
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "services/ads/mediation_sdk.h"

namespace services::ads {

// A mediation SDK for tests: records every call in order, holds ads "ready" only when the
// test says so, and raises notifications only when the test calls Raise... (synchronously,
// as the main thread would). As a real SDK, it has nothing ready before it is initialised,
// and a show consumes the ready ad.
class RecordingMediationSdk final : public MediationSdk {
  public:
    struct Call {
        std::string op;
        std::string adUnit;
        std::string placement;
    };

    void SetSdkKey(std::string_view key) override {
        sdkKey = std::string(key);
        Record("SetSdkKey");
    }
    void Initialize() override { Record("Initialize"); }
    bool IsInitialized() const override { return initializedFlag; }
    // Completes the start-up as the SDK would.
    void CompleteInitialization() {
        initializedFlag = true;
        initialized.Raise();
    }

    void LoadInterstitial(const std::string& adUnit) override { Record("LoadInterstitial", adUnit); }
    bool IsInterstitialReady(const std::string& adUnit) const override {
        return initializedFlag && readyInter.count(adUnit) > 0;
    }
    void ShowInterstitial(const std::string& adUnit, const std::string& placement) override {
        Record("ShowInterstitial", adUnit, placement);
        readyInter.erase(adUnit);
    }
    void LoadRewardedAd(const std::string& adUnit) override { Record("LoadRewardedAd", adUnit); }
    bool IsRewardedAdReady(const std::string& adUnit) const override {
        return initializedFlag && readyRewarded.count(adUnit) > 0;
    }
    void ShowRewardedAd(const std::string& adUnit, const std::string& placement) override {
        Record("ShowRewardedAd", adUnit, placement);
        readyRewarded.erase(adUnit);
    }

    void CreateBanner(const std::string& adUnit, BannerPosition position) override {
        bannerPosition = position;
        Record("CreateBanner", adUnit);
    }
    void SetBannerBackgroundColor(const std::string& adUnit, glm::vec4 color) override {
        bannerColor = color;
        Record("SetBannerBackgroundColor", adUnit);
    }
    void ShowBanner(const std::string& adUnit) override { Record("ShowBanner", adUnit); }
    void HideBanner(const std::string& adUnit) override { Record("HideBanner", adUnit); }

    int Count(std::string_view op) const {
        return static_cast<int>(
            std::count_if(calls.begin(), calls.end(), [&](const Call& c) { return c.op == op; }));
    }
    void ClearCalls() { calls.clear(); }

    std::vector<Call> calls;
    std::set<std::string> readyInter;
    std::set<std::string> readyRewarded;
    std::string sdkKey;
    bool initializedFlag = false;
    BannerPosition bannerPosition = BannerPosition::BottomCenter;
    glm::vec4 bannerColor{-1.0f};

  private:
    void Record(std::string op, std::string adUnit = {}, std::string placement = {}) {
        calls.push_back(Call{std::move(op), std::move(adUnit), std::move(placement)});
    }
};

}  // namespace services::ads
