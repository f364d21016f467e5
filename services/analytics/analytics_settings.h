#pragma once
#include <filesystem>
#include <string>

#include "services/remote_config/remote_config_settings.h"

namespace services::analytics {

// Settings of the analytics side of this install, read from "analytics.json" in the data
// folder: the attribution developer key and where the remote configuration comes from.
struct AnalyticsSettings {
    std::string attributionKey;  // WARNING: secret; never logged
    remote_config::RemoteConfigSettings remoteConfig;
};

inline constexpr const char* kAnalyticsSettingsFile = "analytics.json";

// A missing, unreadable or wrong file gives the defaults and one log line.
AnalyticsSettings LoadAnalyticsSettings(const std::filesystem::path& file);

}  // namespace services::analytics
