#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "services/dispatch/main_queue.h"
#include "services/remote_config/remote_config_sdk.h"
#include "services/remote_config/remote_config_settings.h"

namespace services::web {
struct Response;
}

namespace services::remote_config {

// Remote configuration on desktop: fetches a JSON object from a local file (read on a worker
// thread) or an http(s) URL (through the shared web client, which has its own worker and
// timeouts) and hands the result to the main thread. An HTTP 429 answer throttles fetches
// for the configured time; any other failure (unreachable, timeout, bad status, not a JSON
// object) is a failed fetch.
class DesktopRemoteConfig final : public RemoteConfigSdk {
  public:
    DesktopRemoteConfig(RemoteConfigSettings settings, std::filesystem::path dataDir,
                        dispatch::MainQueue& queue);
    ~DesktopRemoteConfig() override;

    void FetchAsync(std::chrono::seconds cacheExpiration, std::function<void(TaskStatus)> done) override;
    ConfigInfo Info() const override;
    void ActivateAsync(std::function<void(bool)> done) override;
    std::optional<std::string> GetValue(const std::string& key) const override;

    // Blocks until a file read (if any) has finished; its answer still waits for the queue.
    void WaitForWorker();

  private:
    struct Outcome {
        TaskStatus task = TaskStatus::Faulted;
        FetchFailureReason reason = FetchFailureReason::Error;
        std::chrono::seconds throttle{0};
        nlohmann::json values;
        std::string error;
    };
    Outcome FromResponse(const web::Response& response) const;
    Outcome FetchFile() const;
    Outcome Parse(const std::string& text) const;
    void Finish(Outcome outcome);

    RemoteConfigSettings settings_;
    std::filesystem::path dataDir_;
    dispatch::MainQueue& queue_;
    ConfigInfo info_;  // main thread
    nlohmann::json fetched_ = nlohmann::json::object();
    nlohmann::json active_ = nlohmann::json::object();
    std::vector<std::function<void(TaskStatus)>> waiting_;  // callers of the fetch in flight
    bool inFlight_ = false;
    std::thread worker_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace services::remote_config
