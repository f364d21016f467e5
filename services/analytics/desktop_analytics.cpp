/*
 * Turns analytics events into JSON lines in a local file. The LogEvent overloads bring their
 * arguments to a list of Parameter and pass it to Write, which builds the record and hands it to
 * the file object. The dependency check doubles as the opening of that file, and its answer
 * travels through the main queue instead of being given inside the call.
 */
#include "services/analytics/desktop_analytics.h"

#include <nlohmann/json.hpp>

namespace services::analytics {

// There is no default case, so a compiler that checks switches over enums can point out an
// enumerator added without a name. The return after the switch covers values outside the enum.
const char* ToString(DependencyStatus status) {
    switch (status) {
        case DependencyStatus::Available:
            return "Available";
        case DependencyStatus::UnavailableDisabled:
            return "UnavailableDisabled";
        case DependencyStatus::UnavailableInvalid:
            return "UnavailableInvalid";
        case DependencyStatus::UnavailableMissing:
            return "UnavailableMissing";
        case DependencyStatus::UnavailablePermission:
            return "UnavailablePermission";
        case DependencyStatus::UnavailableUpdaterequired:
            return "UnavailableUpdaterequired";
        case DependencyStatus::UnavailableUpdating:
            return "UnavailableUpdating";
        case DependencyStatus::UnavailableOther:
            return "UnavailableOther";
    }
    return "UnavailableOther";
}

DesktopAnalytics::DesktopAnalytics(const std::filesystem::path& dataDir, dispatch::MainQueue& queue)
    : file_(dataDir / kFileName), queue_(queue) {}

DesktopAnalytics::~DesktopAnalytics() {
    *alive_ = false;
}

void DesktopAnalytics::CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> onMainThread) {
    // A failed open is reported as UnavailablePermission whatever its cause.
    const DependencyStatus status =
        file_.Open() ? DependencyStatus::Available : DependencyStatus::UnavailablePermission;
    // The queued work holds a weak_ptr to alive_ and no pointer to this. If the object is gone
    // when the queue runs it, alive has expired and done is not called.
    queue_.Post([status, done = std::move(onMainThread), alive = std::weak_ptr<bool>(alive_)] {
        if (!alive.expired() && done) done(status);
    });
}

void DesktopAnalytics::LogEvent(std::string_view name) {
    Write(name, {});
}

void DesktopAnalytics::LogEvent(std::string_view name, std::string_view parameter, std::int64_t value) {
    Write(name, {Parameter{std::string(parameter), value}});
}

void DesktopAnalytics::LogEvent(std::string_view name, std::string_view parameter, std::string_view value) {
    Write(name, {Parameter{std::string(parameter), std::string(value)}});
}

void DesktopAnalytics::LogEvent(std::string_view name, const std::vector<Parameter>& parameters) {
    Write(name, parameters);
}

void DesktopAnalytics::Write(std::string_view name, const std::vector<Parameter>& parameters) {
    if (!collecting_) return;
    // ordered_json keeps keys in the order they are set, so each line reads time, name, params;
    // the plain json type would sort them.
    nlohmann::ordered_json line;
    line["time"] = JsonLinesFile::NowText();
    line["name"] = name;
    // Set explicitly so that an event without parameters writes [] and not null.
    line["params"] = nlohmann::ordered_json::array();
    for (const Parameter& p : parameters) {
        nlohmann::ordered_json entry;
        entry["name"] = p.name;
        std::visit(
            [&](const auto& v) {
                using V = std::decay_t<decltype(v)>;
                // The type is chosen at compile time from the variant's alternative: a parameter
                // "score" holding 2.5 becomes {"name":"score","type":"double","value":2.5}.
                entry["type"] = std::is_same_v<V, std::int64_t> ? "int"
                                : std::is_same_v<V, double>     ? "double"
                                                                : "string";
                entry["value"] = v;
            },
            p.value);
        line["params"].push_back(std::move(entry));
    }
    // NOTE: text from the game is escaped by the JSON writer; invalid UTF-8 is replaced.
    file_.Append(line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

}  // namespace services::analytics
