/*
 * Turns each SendEvent call into one JSON object appended through file_, whether or not StartSdk
 * has run; InitSdk and StartSdk only set flags, and started_ is copied into each line.
 */
#include "services/attribution/desktop_attribution.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"

namespace services::attribution {

DesktopAttribution::DesktopAttribution(const std::filesystem::path& dataDir) : file_(dataDir / kFileName) {}

void DesktopAttribution::InitSdk(std::string_view devKey, std::string_view /*appId*/,
                                 ConversionListener* /*listener*/) {
    initialised_ = true;
    engine::core::Log(std::string("[DesktopAttribution] - initialised ") +
                      (devKey.empty() ? "without" : "with") + " a developer key");
}

void DesktopAttribution::StartSdk() {
    if (!initialised_) {
        engine::core::Log("[DesktopAttribution] - start asked before initialisation; ignored");
        return;
    }
    started_ = true;
}

void DesktopAttribution::SendEvent(std::string_view name, const std::map<std::string, std::string>& values) {
    nlohmann::ordered_json line;
    line["time"] = analytics::JsonLinesFile::NowText();
    line["name"] = name;
    line["values"] = nlohmann::ordered_json::object();
    for (const auto& [k, v] : values) line["values"][k] = v;
    line["started"] = started_;
    // The -1 indent keeps the object on one line. The replace handler writes U+FFFD for invalid
    // UTF-8 in a name or value, where the default strict handler would throw from dump.
    file_.Append(line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

}  // namespace services::attribution
