#pragma once
#include <filesystem>
#include <memory>

#include "services/analytics/analytics_sdk.h"
#include "services/analytics/json_lines_file.h"
#include "services/dispatch/main_queue.h"

namespace services::analytics {

// The analytics SDK's stand-in on desktop: each event becomes one JSON line in
// "analytics.jsonl" of the data folder:
//   {"time":"2026-12-22T23:40:00.123Z","name":"PlayLevel","params":[{"name":"Play","type":"int","value":1}]}
// Parameter types are "int", "double" and "string". Dependencies are available when the
// file can be opened for appending. Events logged while collection is off are dropped.
class DesktopAnalytics final : public AnalyticsSdk {
  public:
    DesktopAnalytics(const std::filesystem::path& dataDir, dispatch::MainQueue& queue);
    ~DesktopAnalytics() override;

    void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> onMainThread) override;
    void SetAnalyticsCollectionEnabled(bool enabled) override { collecting_ = enabled; }

    void LogEvent(std::string_view name) override;
    void LogEvent(std::string_view name, std::string_view parameter, std::int64_t value) override;
    void LogEvent(std::string_view name, std::string_view parameter, std::string_view value) override;
    void LogEvent(std::string_view name, const std::vector<Parameter>& parameters) override;

    const std::filesystem::path& path() const { return file_.path(); }
    static constexpr const char* kFileName = "analytics.jsonl";

  private:
    void Write(std::string_view name, const std::vector<Parameter>& parameters);

    JsonLinesFile file_;
    dispatch::MainQueue& queue_;
    bool collecting_ = true;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace services::analytics
