#pragma once
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "services/analytics/analytics_sdk.h"

namespace services::analytics {

// An analytics SDK for tests: records every event with its parameters (none while collection
// is switched off), answers the dependency check only when the test says so, and can be told
// to throw from LogEvent.
class RecordingAnalytics final : public AnalyticsSdk {
  public:
    struct Event {
        std::string name;
        std::vector<Parameter> parameters;
    };

    void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> onMainThread) override {
        // Counted before the throw, so refused checks are in the count too.
        ++dependencyChecks;
        if (throwOnCheck) throw std::runtime_error("dependency check refused");
        pendingCheck = std::move(onMainThread);
    }
    // Answers the pending dependency check, as the main-thread continuation would.
    void AnswerDependencies(DependencyStatus status) {
        // The exchange empties pendingCheck before the callback runs, so a check started from
        // inside it stays pending, and answering twice runs the callback once.
        if (auto done = std::exchange(pendingCheck, {})) done(status);
    }
    void SetAnalyticsCollectionEnabled(bool enabled) override { collectionEnabled = enabled; }

    void LogEvent(std::string_view name) override { Record(name, {}); }
    void LogEvent(std::string_view name, std::string_view parameter, std::int64_t value) override {
        Record(name, {Parameter{std::string(parameter), value}});
    }
    void LogEvent(std::string_view name, std::string_view parameter, std::string_view value) override {
        Record(name, {Parameter{std::string(parameter), std::string(value)}});
    }
    void LogEvent(std::string_view name, const std::vector<Parameter>& parameters) override {
        Record(name, parameters);
    }

    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const Event& e : events) names.push_back(e.name);
        return names;
    }
    int Count(std::string_view name) const {
        int n = 0;
        for (const Event& e : events) n += e.name == name ? 1 : 0;
        return n;
    }

    std::vector<Event> events;
    std::function<void(DependencyStatus)> pendingCheck;
    int dependencyChecks = 0;
    // Empty until SetAnalyticsCollectionEnabled is called, so a test can tell "not set" from "set
    // to false". It filters nothing: events are recorded either way.
    std::optional<bool> collectionEnabled;
    bool throwOnLog = false;
    bool throwOnCheck = false;

  private:
    void Record(std::string_view name, std::vector<Parameter> parameters) {
        if (throwOnLog) throw std::runtime_error("analytics refused " + std::string(name));
        if (collectionEnabled == false) return;
        events.push_back(Event{std::string(name), std::move(parameters)});
    }
};

}  // namespace services::analytics
