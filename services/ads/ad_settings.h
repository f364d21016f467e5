#pragma once
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace services::ads {

// The ad settings of this install: what the publisher account and the ad units are, and how
// the desktop ad network behaves. Read from "ads.json" in the data folder; the command line
// may override single values afterwards.
struct AdSettings {
    // Mediation account and units.
    std::string sdkKey;  // WARNING: secret; never logged, never written back
    std::string interstitialUnit = "zarn-inter-desktop";
    std::string rewardedUnit = "zarn-reward-desktop";
    std::string bannerUnit = "zarn-banner-desktop";
    bool isOff = false;

    // Desktop ad network.
    double initDelaySeconds = 1.0;
    double loadLatencySeconds = 2.0;
    double fillRate = 1.0;      // 0..1: share of load requests that find an ad
    bool failLoads = false;     // every load fails ("no fill")
    bool failDisplays = false;  // every show fails to display
    double interstitialCloseAfterSeconds = 3.0;
    double rewardedLengthSeconds = 10.0;
    double bannerRefreshSeconds = 30.0;

    // Second network: the backfill's three price tiers (high, medium, all-price).
    bool backfillIsOff = false;
    std::string backfillInterUnit = "zarn-bf-inter-high";
    std::string backfillInterMediumUnit = "zarn-bf-inter-medium";
    std::string backfillInterAllPriceUnit = "zarn-bf-inter-allprice";
    std::string backfillRewardedUnit = "zarn-bf-reward-high";
    std::string backfillRewardedMediumUnit = "zarn-bf-reward-medium";
    std::string backfillRewardedAllPriceUnit = "zarn-bf-reward-allprice";
    // The second network's emulator marker and one test phone.
    std::vector<std::string> testDevices = {"EMULATOR", "5D3F0A9C81E24B7A96C0D2E4F1A3B5C7"};

    // App-open ads: the second network's own, and the mediation interstitial used as one.
    std::string appOpenUnit = "zarn-app-open-desktop";
    bool appOpenIsOff = false;
    int appOpenCappingSeconds = 60;
    bool interOpenIsOff = false;
    int interOpenCappingSeconds = 30;

    // Desktop second network: start-up and load times, and the share of loads that find an
    // ad, per unit (a unit not named always fills). Higher price tiers fill less often.
    double mobileAdsInitDelaySeconds = 0.5;
    double mobileAdsLatencySeconds = 1.5;
    std::map<std::string, double> mobileAdsFillRates = {
        {"zarn-bf-inter-high", 0.3},    {"zarn-bf-inter-medium", 0.6},  {"zarn-bf-inter-allprice", 0.9},
        {"zarn-bf-reward-high", 0.3},   {"zarn-bf-reward-medium", 0.6}, {"zarn-bf-reward-allprice", 0.9},
        {"zarn-app-open-desktop", 1.0},
    };
    double MobileAdsFillRate(const std::string& unit) const {
        auto it = mobileAdsFillRates.find(unit);
        return it == mobileAdsFillRates.end() ? 1.0 : it->second;
    }
};

inline constexpr const char* kAdSettingsFile = "ads.json";

// Reads the settings file. A missing, unreadable or wrong file (or one wrong or unknown
// value) gives the defaults, and one log line naming the problems.
AdSettings LoadAdSettings(const std::filesystem::path& file);

}  // namespace services::ads
