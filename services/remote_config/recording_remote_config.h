#pragma once
#include <vector>

#include "services/remote_config/remote_config_sdk.h"

namespace services::remote_config {

// Remote configuration for tests: records fetches and activations; the test decides what the
// last fetch's information says and when the fetch task ends.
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
        if (done) done(true);
    }
    std::optional<std::string> GetValue(const std::string&) const override { return std::nullopt; }

    std::vector<std::chrono::seconds> fetchCacheAges;
    std::function<void(TaskStatus)> pending;
    ConfigInfo info;
    int activations = 0;
};

}  // namespace services::remote_config
