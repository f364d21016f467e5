#pragma once
#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <string>

namespace services::remote_config {

// Status codes as the SDK reports them (the numbers are part of its contract).
enum class LastFetchStatus { Success = 0, Failure = 1, Pending = 2 };
enum class FetchFailureReason { Invalid = 0, Throttled = 1, Error = 2 };

// What the service knows of its last fetch.
struct ConfigInfo {
    LastFetchStatus lastFetchStatus = LastFetchStatus::Failure;
    FetchFailureReason lastFetchFailureReason = FetchFailureReason::Invalid;  // nothing fetched yet
    std::chrono::system_clock::time_point throttledEndTime{};
    std::chrono::system_clock::time_point fetchTime{};
};

// How an asynchronous task ended.
enum class TaskStatus { Completed, Faulted, Canceled };

// The remote-configuration service as the game uses it. Continuations run on the main thread.
class RemoteConfigSdk {
  public:
    virtual ~RemoteConfigSdk() = default;

    // Fetches unless the values fetched last are younger than `cacheExpiration`; `done`
    // tells how the fetch task ended. Never blocks the caller.
    virtual void FetchAsync(std::chrono::seconds cacheExpiration, std::function<void(TaskStatus)> done) = 0;
    virtual ConfigInfo Info() const = 0;
    // Makes the fetched values the active ones; `done` (optional) tells whether any changed.
    virtual void ActivateAsync(std::function<void(bool)> done = {}) = 0;
    // An active value as text (JSON for non-text values), if the key exists.
    virtual std::optional<std::string> GetValue(const std::string& key) const = 0;
};

}  // namespace services::remote_config
