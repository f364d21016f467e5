/*
 * Reads the analytics settings from a JSON file, all or nothing. The file passes through an
 * existence test, a size-limited read, parsing and a check of each known key, and the first step
 * that fails logs its reason and returns the defaults. Values are gathered in a separate copy, so
 * a half-read file never reaches the caller.
 */
#include "services/analytics/analytics_settings.h"

#include <cmath>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/json_input.h"
#include "engine/core/log.h"

namespace services::analytics {

namespace {
constexpr std::size_t kSettingsMaxBytes = 64 * 1024;  // a settings file is a few lines
}

AnalyticsSettings LoadAnalyticsSettings(const std::filesystem::path& file) {
    const AnalyticsSettings defaults;
    // The reasons for a wrong key name the key and not its value, since the attribution key must
    // not be logged.
    auto fallBack = [&](const std::string& why) {
        engine::core::Log("[AnalyticsSettings] - " + why + ", using the default analytics settings");
        return defaults;
    };
    // The error_code overload reports trouble with the path as false instead of throwing, so that
    // ends in the defaults too.
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) return fallBack("no " + file.filename().string());
    std::string why;
    const std::optional<std::string> text = engine::core::ReadTextFile(file, kSettingsMaxBytes, &why);
    if (!text) return fallBack("cannot read " + file.string() + " (" + why + ")");
    const std::optional<nlohmann::json> parsed =
        engine::core::ParseJson(*text, {.maxBytes = kSettingsMaxBytes}, &why);
    if (!parsed || !parsed->is_object()) return fallBack(file.string() + " is not a JSON object");
    const nlohmann::json& doc = *parsed;

    AnalyticsSettings read = defaults;
    // An absent key counts as success and leaves the default in place; only a value of the wrong
    // type fails.
    auto text_of = [&](const char* key, std::string& out) {
        auto it = doc.find(key);
        if (it == doc.end()) return true;
        if (!it->is_string()) return false;
        out = it->get<std::string>();
        return true;
    };
    // Both bounds are allowed: for the throttle 1 and 86400 pass, while 0.5 and the text "60"
    // fail.
    auto number_of = [&](const char* key, double min, double max, double& out) {
        auto it = doc.find(key);
        if (it == doc.end()) return true;
        if (!it->is_number()) return false;
        const double v = it->get<double>();
        if (!std::isfinite(v) || v < min || v > max) return false;
        out = v;
        return true;
    };
    if (!text_of("attribution_key", read.attributionKey))
        return fallBack(file.string() + ": attribution_key must be text");
    if (!text_of("remote_config", read.remoteConfig.source) || read.remoteConfig.source.empty())
        return fallBack(file.string() + ": remote_config must be a file or an http(s) URL");
    if (!number_of("remote_config_throttle_seconds", 1, 86400, read.remoteConfig.throttleSeconds))
        return fallBack(file.string() + ": remote_config_throttle_seconds must be a number from 1 to 86400");
    return read;
}

}  // namespace services::analytics
