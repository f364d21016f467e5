#pragma once
#include <filesystem>

#include "services/analytics/json_lines_file.h"
#include "services/attribution/attribution_sdk.h"

namespace services::attribution {

// The attribution SDK's stand-in on desktop: each event becomes one JSON line in
// "attribution.jsonl" of the data folder:
//   {"time":"...","name":"af_inters_displayed","values":{"af_currency":"USD"},"started":true}
// "started" tells whether the SDK had been started when the event was sent (events do not
// wait for it). The developer key is never written. There is no install to attribute on a
// desktop, so no conversion callback is ever made.
class DesktopAttribution final : public AttributionSdk {
  public:
    explicit DesktopAttribution(const std::filesystem::path& dataDir);

    void InitSdk(std::string_view devKey, std::string_view appId, ConversionListener* listener) override;
    void StartSdk() override;
    void SendEvent(std::string_view name, const std::map<std::string, std::string>& values) override;

    const std::filesystem::path& path() const { return file_.path(); }
    static constexpr const char* kFileName = "attribution.jsonl";

  private:
    analytics::JsonLinesFile file_;
    bool initialised_ = false;
    bool started_ = false;
};

}  // namespace services::attribution
