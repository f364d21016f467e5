#pragma once
#include <filesystem>
#include <string>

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
};

inline constexpr const char* kAdSettingsFile = "ads.json";

// Reads the settings file. A missing, unreadable or wrong file (or one wrong value) gives the
// defaults for what it could not use, and one log line naming the problem.
AdSettings LoadAdSettings(const std::filesystem::path& file);

}  // namespace services::ads
