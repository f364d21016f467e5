#include "services/ads/ad_settings.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/json_input.h"
#include "engine/core/log.h"

namespace services::ads {

namespace {

constexpr const char* kTag = "[AdSettings] - ";

// Applies one member when it is present; returns a complaint about a wrong value, or empty.
std::string ReadText(const nlohmann::json& doc, const char* key, std::string& out) {
    auto it = doc.find(key);
    if (it == doc.end()) return {};
    if (!it->is_string()) return std::string(key) + " must be text";
    out = it->get<std::string>();
    return {};
}

std::string ReadBool(const nlohmann::json& doc, const char* key, bool& out) {
    auto it = doc.find(key);
    if (it == doc.end()) return {};
    if (!it->is_boolean()) return std::string(key) + " must be true or false";
    out = it->get<bool>();
    return {};
}

std::string ReadNumber(const nlohmann::json& doc, const char* key, double min, double max, double& out) {
    auto it = doc.find(key);
    if (it == doc.end()) return {};
    if (!it->is_number() || !std::isfinite(it->get<double>()) || it->get<double>() < min ||
        it->get<double>() > max) {
        std::ostringstream s;
        s << key << " must be a number from " << min << " to " << max;
        return s.str();
    }
    out = it->get<double>();
    return {};
}

// The mediation SDK key is an 86-character token of letters, digits, '-' and '_'.
std::string CheckSdkKey(const std::string& key) {
    if (key.empty()) return {};
    const bool ok = key.size() == 86 && std::all_of(key.begin(), key.end(), [](unsigned char c) {
                        return std::isalnum(c) || c == '-' || c == '_';
                    });
    // NOTE: the complaint never quotes the key.
    return ok ? std::string() : "sdk_key must be an 86-character token of letters, digits, - and _";
}

}  // namespace

AdSettings LoadAdSettings(const std::filesystem::path& file) {
    AdSettings settings;
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) {
        engine::core::Log(std::string(kTag) + "no " + file.filename().string() +
                          ", using the default ad settings");
        return settings;
    }
    constexpr std::size_t kMaxBytes = 64 * 1024;  // a settings file is a few lines
    std::string why;
    const std::optional<std::string> text = engine::core::ReadTextFile(file, kMaxBytes, &why);
    if (!text) {
        engine::core::Log(std::string(kTag) + "cannot read " + file.string() + " (" + why +
                          "), using the default ad settings");
        return settings;
    }
    const std::optional<nlohmann::json> parsed = engine::core::ParseJson(*text, {.maxBytes = kMaxBytes}, &why);
    if (!parsed || !parsed->is_object()) {
        engine::core::Log(std::string(kTag) + file.string() +
                          " is not a JSON object, using the default ad settings");
        return settings;
    }
    const nlohmann::json& doc = *parsed;

    // Every value is checked on a copy: one wrong value must not leave a half-read mix.
    AdSettings read = settings;
    const std::string problems[] = {
        ReadText(doc, "sdk_key", read.sdkKey),
        ReadText(doc, "interstitial_unit", read.interstitialUnit),
        ReadText(doc, "rewarded_unit", read.rewardedUnit),
        ReadText(doc, "banner_unit", read.bannerUnit),
        ReadBool(doc, "is_off", read.isOff),
        ReadNumber(doc, "init_delay_seconds", 0, 60, read.initDelaySeconds),
        ReadNumber(doc, "load_latency_seconds", 0, 120, read.loadLatencySeconds),
        ReadNumber(doc, "fill_rate", 0, 1, read.fillRate),
        ReadBool(doc, "fail_loads", read.failLoads),
        ReadBool(doc, "fail_displays", read.failDisplays),
        ReadNumber(doc, "interstitial_close_after_seconds", 0, 60, read.interstitialCloseAfterSeconds),
        ReadNumber(doc, "rewarded_length_seconds", 0, 120, read.rewardedLengthSeconds),
        ReadNumber(doc, "banner_refresh_seconds", 5, 3600, read.bannerRefreshSeconds),
        CheckSdkKey(read.sdkKey),
    };
    std::string complaint;
    for (const std::string& p : problems)
        if (!p.empty()) complaint += (complaint.empty() ? "" : "; ") + p;
    if (!complaint.empty()) {
        engine::core::Log(std::string(kTag) + file.string() + ": " + complaint +
                          "; using the default ad settings");
        return settings;
    }
    return read;
}

}  // namespace services::ads
