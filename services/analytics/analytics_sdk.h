#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace services::analytics {

// One event parameter: a name with an integer, a double-precision number or a text.
struct Parameter {
    std::string name;
    std::variant<std::int64_t, double, std::string> value;
};

// What the dependency check answers; the names are those the SDK reports.
enum class DependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdaterequired,
    UnavailableUpdating,
    UnavailableOther,
};
const char* ToString(DependencyStatus status);

// The analytics SDK as the game uses it. Calls come from the main thread; asynchronous
// answers are handed back on the main thread. Any call may throw (a real SDK's binding can);
// callers decide which errors to catch.
class AnalyticsSdk {
  public:
    virtual ~AnalyticsSdk() = default;

    // Checks (and where it can, fixes) what the SDK needs on this device.
    virtual void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> onMainThread) = 0;
    virtual void SetAnalyticsCollectionEnabled(bool enabled) = 0;

    virtual void LogEvent(std::string_view name) = 0;
    virtual void LogEvent(std::string_view name, std::string_view parameter, std::int64_t value) = 0;
    virtual void LogEvent(std::string_view name, std::string_view parameter, std::string_view value) = 0;
    virtual void LogEvent(std::string_view name, const std::vector<Parameter>& parameters) = 0;
};

}  // namespace services::analytics
