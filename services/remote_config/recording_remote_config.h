#pragma once
#include <map>
#include <string>
#include <vector>

#include "services/remote_config/remote_config_sdk.h"

namespace services::remote_config {

// Remote configuration for tests: records fetches and activations; the test decides what the
// last fetch's information says, what values it brought (`values`) and when the fetch task
// ends. Values count once activated, as the service's do.
class RecordingRemoteConfig final : public RemoteConfigSdk {
  public:
    void FetchAsync(std::chrono::seconds cacheExpiration, std::function<void(TaskStatus)> done) override {
        fetchCacheAges.push_back(cacheExpiration);
        pending = std::move(done);
    }
    // Ends the pending fetch task, as its main-thread continuation would.
    void EndFetch(TaskStatus status, ConfigInfo result) {
        info = result;
        if (auto done = std::exchange(pending, {})) done(status);
    }
    ConfigInfo Info() const override { return info; }
    void ActivateAsync(std::function<void(bool)> done) override {
        ++activations;
        const bool changed = active != values;
        active = values;
        if (done) done(changed);
    }
    std::optional<std::string> GetValue(const std::string& key) const override {
        auto it = active.find(key);
        return it == active.end() ? std::nullopt : std::optional<std::string>(it->second);
    }

    std::vector<std::chrono::seconds> fetchCacheAges;
    std::function<void(TaskStatus)> pending;
    ConfigInfo info;
    std::map<std::string, std::string> values;  // what the fetch brought
    std::map<std::string, std::string> active;
    int activations = 0;
};

}  // namespace services::remote_config
