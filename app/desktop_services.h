#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>

#include "services/ads/ad_settings.h"
#include "services/analytics/analytics_settings.h"
#include "services/dispatch/main_queue.h"

namespace engine::platform {
class Engine;
}
namespace services::ads {
class DesktopAdNetwork;
}

namespace app {

struct Options;

// The desktop stand-ins of every outside SDK for one run: read their settings from the data
// folder (the command line overrides single values), install them for the game, and hand
// their answers to the main thread at the start of each frame.
// NOTE: create it before the engine and let it outlive it, so the SDKs are still there while
// the world's behaviours are torn down.
class DesktopServices {
  public:
    DesktopServices(const Options& options, const std::filesystem::path& dataDir);
    ~DesktopServices();
    DesktopServices(const DesktopServices&) = delete;
    DesktopServices& operator=(const DesktopServices&) = delete;

    // Creates the SDKs, installs them and drains the main queue before each frame's Update.
    void Start(engine::platform::Engine& engine);

    const services::ads::AdSettings& adSettings() const { return ads_; }
    const services::analytics::AnalyticsSettings& analyticsSettings() const { return analytics_; }

  private:
    struct Sdks;
    services::dispatch::MainQueue queue_;
    services::ads::AdSettings ads_;
    services::analytics::AnalyticsSettings analytics_;
    std::filesystem::path dataDir_;
    std::uint64_t seed_;
    std::unique_ptr<Sdks> sdks_;
};

}  // namespace app
