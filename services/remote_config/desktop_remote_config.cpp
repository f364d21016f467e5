/*
 * Fetches a JSON object from a file or a URL and serves it in two stages: a successful fetch
 * replaces fetched_, and GetValue sees the new values only after ActivateAsync copies them into
 * active_. FetchAsync reads a file on worker_ and sends a URL to the web client; both routes end
 * in Finish. Callers that arrive during a fetch join waiting_ and share its outcome. The file
 * worker hands back an Outcome instead of touching the fetch state, which therefore has no lock.
 */
#include "services/remote_config/desktop_remote_config.h"

#include <cmath>
#include <fstream>
#include <sstream>

#include "engine/core/json_input.h"
#include "engine/core/log.h"
#include "services/web/web_client.h"

namespace services::remote_config {

namespace {

// 1,048,576 bytes, applied to the file read, the web request and the JSON parser alike.
constexpr std::size_t kMaxBytes = 1 << 20;  // a configuration is small; refuse anything huge

bool IsUrl(const std::string& source) {
    return source.starts_with("http://") || source.starts_with("https://");
}

}  // namespace

DesktopRemoteConfig::DesktopRemoteConfig(RemoteConfigSettings settings, std::filesystem::path dataDir,
                                         dispatch::MainQueue& queue)
    : settings_(std::move(settings)), dataDir_(std::move(dataDir)), queue_(queue) {}

DesktopRemoteConfig::~DesktopRemoteConfig() {
    *alive_ = false;
    // The worker reads members of this object, so it must end before they are destroyed;
    // destroying a joinable std::thread would also terminate the program.
    if (worker_.joinable()) worker_.join();
}

void DesktopRemoteConfig::WaitForWorker() {
    if (worker_.joinable()) worker_.join();
}

void DesktopRemoteConfig::FetchAsync(std::chrono::seconds cacheExpiration,
                                     std::function<void(TaskStatus)> done) {
    // Answers known at once still go through the queue, so the callback does not run inside
    // FetchAsync.
    auto answer = [this, alive = std::weak_ptr<bool>(alive_)](std::function<void(TaskStatus)> cb,
                                                              TaskStatus status) {
        if (!cb) return;
        queue_.Post([cb = std::move(cb), status, alive] {
            if (!alive.expired()) cb(status);
        });
    };
    if (inFlight_) {
        waiting_.push_back(std::move(done));
        return;
    }
    const auto now = std::chrono::system_clock::now();
    // With an expiration of 3600 s, a success 600 s old answers Completed without a new fetch.
    // Zero bypasses the cache, and so does a failure recorded since that success.
    if (cacheExpiration.count() > 0 && info_.lastFetchStatus == LastFetchStatus::Success &&
        now - info_.fetchTime < cacheExpiration)
        return answer(std::move(done), TaskStatus::Completed);
    // Refused without contacting the source. throttledEndTime is left as it is, so repeated calls
    // do not lengthen the wait.
    if (now < info_.throttledEndTime) {
        info_.lastFetchStatus = LastFetchStatus::Failure;
        info_.lastFetchFailureReason = FetchFailureReason::Throttled;
        return answer(std::move(done), TaskStatus::Faulted);
    }

    inFlight_ = true;
    info_.lastFetchStatus = LastFetchStatus::Pending;
    waiting_.push_back(std::move(done));
    if (IsUrl(settings_.source)) {
        // The shared web client does the transfer on its worker, with its timeouts, and
        // answers on the main thread.
        web::WebClient* client = web::WebClient::Current();
        if (!client) {
            // An Outcome starts as Faulted with reason Error, so only the text needs filling in.
            Outcome none;
            none.error = "no web client";
            queue_.Post([this, none, alive = std::weak_ptr<bool>(alive_)] {
                if (!alive.expired()) Finish(none);
            });
            return;
        }
        web::Request request = web::Request::Get(settings_.source);
        request.maxBodyBytes = kMaxBytes;
        client->Send(std::move(request), [this, alive = std::weak_ptr<bool>(alive_)](web::Response response) {
            if (!alive.expired()) Finish(FromResponse(response));
        });
        return;
    }
    // Assigning to a std::thread that is still joinable would terminate the program.
    if (worker_.joinable()) worker_.join();  // the previous one has already posted its answer
    worker_ = std::thread([this, alive = std::weak_ptr<bool>(alive_)] {
        Outcome outcome = FetchFile();
        queue_.Post([this, alive, outcome = std::move(outcome)]() mutable {
            if (!alive.expired()) Finish(std::move(outcome));
        });
    });
}

void DesktopRemoteConfig::Finish(Outcome outcome) {
    inFlight_ = false;
    const auto now = std::chrono::system_clock::now();
    if (outcome.task == TaskStatus::Completed) {
        // Only a success replaces fetched_ and fetchTime; after a failure the earlier values can
        // still be activated.
        fetched_ = std::move(outcome.values);
        info_.lastFetchStatus = LastFetchStatus::Success;
        info_.fetchTime = now;
    } else {
        info_.lastFetchStatus = LastFetchStatus::Failure;
        info_.lastFetchFailureReason = outcome.reason;
        if (outcome.reason == FetchFailureReason::Throttled)
            info_.throttledEndTime =
                std::chrono::time_point_cast<std::chrono::system_clock::duration>(now + outcome.throttle);
        engine::core::Log("[RemoteConfig] - fetch failed: " + outcome.error);
    }
    std::vector<std::function<void(TaskStatus)>> waiting;
    // Emptied before the calls, because a callback may call FetchAsync again. With inFlight_
    // already cleared, that can start a new fetch and add to waiting_ without disturbing this
    // loop.
    waiting.swap(waiting_);
    for (auto& cb : waiting)
        if (cb) cb(outcome.task);
}

ConfigInfo DesktopRemoteConfig::Info() const {
    return info_;
}

void DesktopRemoteConfig::ActivateAsync(std::function<void(bool)> done) {
    // Compared before the copy; activating twice with no fetch between reports false the second
    // time.
    const bool changed = active_ != fetched_;
    active_ = fetched_;
    if (done)
        queue_.Post([done = std::move(done), changed, alive = std::weak_ptr<bool>(alive_)] {
            if (!alive.expired()) done(changed);
        });
}

std::optional<std::string> DesktopRemoteConfig::GetValue(const std::string& key) const {
    auto it = active_.find(key);
    if (it == active_.end()) return std::nullopt;
    // A string comes back without its quotes, other types as JSON text: "blue" gives blue, 5 gives
    // 5 and [1,2] gives [1,2].
    return it->is_string() ? it->get<std::string>() : it->dump();
}

// --- worker thread: reads only settings_ and dataDir_ ---

DesktopRemoteConfig::Outcome DesktopRemoteConfig::Parse(const std::string& text) const {
    Outcome outcome;
    std::string why;
    std::optional<nlohmann::json> doc =
        engine::core::ParseJson(text, {.maxBytes = kMaxBytes, .maxDepth = 64}, &why);
    // Valid JSON is not enough: [1,2] parses but has no keys to look up, so it is refused with its
    // own message.
    if (!doc || !doc->is_object()) {
        outcome.error =
            doc ? "the configuration is not a JSON object" : "the configuration is not JSON: " + why;
        return outcome;
    }
    outcome.task = TaskStatus::Completed;
    outcome.values = std::move(*doc);
    return outcome;
}

DesktopRemoteConfig::Outcome DesktopRemoteConfig::FetchFile() const {
    std::filesystem::path file = settings_.source;
    // A relative source is looked up under dataDir_, an absolute one is used as it stands.
    if (file.is_relative()) file = dataDir_ / file;
    Outcome failed;
    std::string why;
    const std::optional<std::string> text = engine::core::ReadTextFile(file, kMaxBytes, &why);
    if (!text) {
        failed.error = "cannot read " + file.string() + ": " + why;
        return failed;
    }
    return Parse(*text);
}

DesktopRemoteConfig::Outcome DesktopRemoteConfig::FromResponse(const web::Response& response) const {
    Outcome failed;
    if (!response.answered()) {
        failed.error = "cannot reach the configuration server (" + response.error + ")";
        return failed;
    }
    // Tested before ok(), since the general failure below would lose the Throttled reason that
    // makes Finish set throttledEndTime.
    if (response.status == 429) {
        failed.reason = FetchFailureReason::Throttled;
        // Rounded to whole seconds, halves away from zero: 2.5 becomes 3, while 0.4 becomes 0 and
        // causes no wait.
        failed.throttle = std::chrono::seconds(std::llround(settings_.throttleSeconds));
        failed.error = "the server asks to wait (HTTP 429)";
        return failed;
    }
    if (!response.ok()) {
        failed.error = "the server answered HTTP " + std::to_string(response.status);
        return failed;
    }
    if (response.body.size() > kMaxBytes) {
        failed.error = "the configuration is too large";
        return failed;
    }
    return Parse(response.body);
}

}  // namespace services::remote_config
