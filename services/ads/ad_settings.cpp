/*
 * Loads the ad settings as all or nothing. LoadAdSettings reads and parses the file, lets one
 * small reader per member write into a copy of the defaults, and returns that copy only if there
 * was no complaint. Each reader returns an empty string when the member is absent or good, and
 * otherwise a sentence saying what is wrong. The complaints are joined into one log line, and the
 * caller gets the untouched defaults.
 */
#include "services/ads/ad_settings.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <fstream>
#include <set>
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
    // An absent member leaves `out` alone, which is how the default survives. A JSON null counts
    // as present and is refused below.
    if (it == doc.end()) return {};
    // The complaint names the member but not the value found, so a wrong sdk_key does not reach
    // the log through it.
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
    // The type is tested first because get<double> throws on a value such as text. NaN compares
    // false with both bounds, so it needs the separate isfinite test. Both ends are allowed: for a
    // range of 0 to 1, 1 passes and 1.5 does not.
    if (!it->is_number() || !std::isfinite(it->get<double>()) || it->get<double>() < min ||
        it->get<double>() > max) {
        std::ostringstream s;
        s << key << " must be a number from " << min << " to " << max;
        return s.str();
    }
    out = it->get<double>();
    return {};
}

std::string ReadSeconds(const nlohmann::json& doc, const char* key, int& out) {
    auto it = doc.find(key);
    if (it == doc.end()) return {};
    // Only whole numbers pass: 30 is accepted, 30.0 is not. The range is checked as long long
    // before the value is narrowed to int; otherwise 4294967297 could wrap round to 1 and be taken
    // as valid.
    if (!it->is_number_integer() || it->get<long long>() < 0 || it->get<long long>() > 86400)
        return std::string(key) + " must be a whole number of seconds from 0 to 86400";
    out = it->get<int>();
    return {};
}

std::string ReadTextList(const nlohmann::json& doc, const char* key, std::vector<std::string>& out) {
    auto it = doc.find(key);
    if (it == doc.end()) return {};
    // all_of is true for an empty list, so [] is accepted. The list in the file replaces the
    // default one as a whole, so [] leaves no test devices.
    const bool ok =
        it->is_array() && std::all_of(it->begin(), it->end(), [](const auto& v) { return v.is_string(); });
    if (!ok) return std::string(key) + " must be a list of texts";
    out = it->get<std::vector<std::string>>();
    return {};
}

// Named units replace the default of each unit they name; the rest keep theirs.
std::string ReadRates(const nlohmann::json& doc, const char* key, std::map<std::string, double>& out) {
    auto it = doc.find(key);
    if (it == doc.end()) return {};
    const std::string complaint = std::string(key) + " must map ad units to numbers from 0 to 1";
    if (!it->is_object()) return complaint;
    for (const auto& [unit, rate] : it->items()) {
        if (!rate.is_number() || !std::isfinite(rate.get<double>()) || rate.get<double>() < 0 ||
            rate.get<double>() > 1)
            return complaint;
        // Written while the loop is still checking, so a bad rate can follow units that are
        // already changed in `out`. The caller must drop the whole copy on a complaint, as
        // LoadAdSettings does.
        out[unit] = rate.get<double>();
    }
    return {};
}

// The mediation SDK key is an 86-character token of letters, digits, '-' and '_'.
std::string CheckSdkKey(const std::string& key) {
    // An empty key is accepted, so leaving sdk_key out is not a complaint.
    if (key.empty()) return {};
    // The parameter is unsigned char because std::isalnum is undefined for the negative values
    // that a plain char can hold for non-ASCII bytes.
    const bool ok = key.size() == 86 && std::all_of(key.begin(), key.end(), [](unsigned char c) {
                        return std::isalnum(c) || c == '-' || c == '_';
                    });
    // NOTE: the complaint never quotes the key.
    return ok ? std::string() : "sdk_key must be an 86-character token of letters, digits, - and _";
}

// A misspelt key would otherwise be ignored without a word.
std::string UnknownKeys(const nlohmann::json& doc) {
    // Each member read in LoadAdSettings must be listed here too. If a new one is missing, a file
    // that uses it is reported as having an unknown key and all its settings are dropped.
    static const std::set<std::string, std::less<>> known = {
        "sdk_key",
        "interstitial_unit",
        "rewarded_unit",
        "banner_unit",
        "is_off",
        "init_delay_seconds",
        "load_latency_seconds",
        "fill_rate",
        "fail_loads",
        "fail_displays",
        "interstitial_close_after_seconds",
        "rewarded_length_seconds",
        "banner_refresh_seconds",
        "backfill_is_off",
        "backfill_inter_unit",
        "backfill_inter_medium_unit",
        "backfill_inter_allprice_unit",
        "backfill_rewarded_unit",
        "backfill_rewarded_medium_unit",
        "backfill_rewarded_allprice_unit",
        "test_devices",
        "app_open_unit",
        "app_open_is_off",
        "app_open_capping_seconds",
        "inter_open_is_off",
        "inter_open_capping_seconds",
        "mobile_ads_init_delay_seconds",
        "mobile_ads_latency_seconds",
        "mobile_ads_fill_rates",
    };
    std::string unknown;
    int count = 0;
    for (const auto& [key, value] : doc.items()) {
        if (known.contains(key)) continue;
        // A few names, each cut short: the line stays one readable line whatever the file holds.
        if (++count <= 3) unknown += (unknown.empty() ? "" : ", ") + engine::core::Quote(key, 40);
    }
    // The count runs on past the three quoted names for this tail: five unknown keys give three
    // names and "and 2 more".
    if (count > 3) unknown += " and " + std::to_string(count - 3) + " more";
    return unknown.empty() ? std::string() : "unknown keys: " + unknown;
}

}  // namespace

AdSettings LoadAdSettings(const std::filesystem::path& file) {
    AdSettings settings;
    std::error_code ec;
    // With the error code passed in, exists does not throw; a failed check returns false and is
    // handled like a missing file.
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
    const std::optional<nlohmann::json> parsed =
        engine::core::ParseJson(*text, {.maxBytes = kMaxBytes}, &why);
    // Valid JSON of another shape, such as a list or a bare number, ends here as well, because the
    // readers look members up by name.
    if (!parsed || !parsed->is_object()) {
        engine::core::Log(std::string(kTag) + file.string() +
                          " is not a JSON object, using the default ad settings");
        return settings;
    }
    const nlohmann::json& doc = *parsed;

    // Every value is checked on a copy: one wrong value must not leave a half-read mix.
    AdSettings read = settings;
    // The entries of a braced list are evaluated in order, and CheckSdkKey relies on that: it must
    // stay after the ReadText that fills read.sdkKey. All readers run even after one has
    // complained, so a single log line names every problem. A new setting needs its reader here
    // and its name in UnknownKeys.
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
        ReadBool(doc, "backfill_is_off", read.backfillIsOff),
        ReadText(doc, "backfill_inter_unit", read.backfillInterUnit),
        ReadText(doc, "backfill_inter_medium_unit", read.backfillInterMediumUnit),
        ReadText(doc, "backfill_inter_allprice_unit", read.backfillInterAllPriceUnit),
        ReadText(doc, "backfill_rewarded_unit", read.backfillRewardedUnit),
        ReadText(doc, "backfill_rewarded_medium_unit", read.backfillRewardedMediumUnit),
        ReadText(doc, "backfill_rewarded_allprice_unit", read.backfillRewardedAllPriceUnit),
        ReadTextList(doc, "test_devices", read.testDevices),
        ReadText(doc, "app_open_unit", read.appOpenUnit),
        ReadBool(doc, "app_open_is_off", read.appOpenIsOff),
        ReadSeconds(doc, "app_open_capping_seconds", read.appOpenCappingSeconds),
        ReadBool(doc, "inter_open_is_off", read.interOpenIsOff),
        ReadSeconds(doc, "inter_open_capping_seconds", read.interOpenCappingSeconds),
        ReadNumber(doc, "mobile_ads_init_delay_seconds", 0, 60, read.mobileAdsInitDelaySeconds),
        ReadNumber(doc, "mobile_ads_latency_seconds", 0, 120, read.mobileAdsLatencySeconds),
        ReadRates(doc, "mobile_ads_fill_rates", read.mobileAdsFillRates),
        UnknownKeys(doc),
    };
    std::string complaint;
    // The complaints keep the order of the list above: an is_off of "yes" and a fill_rate of 2
    // give "is_off must be true or false; fill_rate must be a number from 0 to 1".
    for (const std::string& p : problems)
        if (!p.empty()) complaint += (complaint.empty() ? "" : "; ") + p;
    if (!complaint.empty()) {
        engine::core::Log(std::string(kTag) + file.string() + ": " + complaint +
                          "; using the default ad settings");
        // `settings` has not been touched since it was constructed, so even the values that were
        // read correctly are given up here.
        return settings;
    }
    return read;
}

}  // namespace services::ads
