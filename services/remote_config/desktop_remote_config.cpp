#include "services/remote_config/desktop_remote_config.h"

#include <cmath>
#include <fstream>
#include <sstream>

#include <curl/curl.h>

#include "engine/core/log.h"

namespace services::remote_config {

namespace {

constexpr std::size_t kMaxBytes = 1 << 20;  // a configuration is small; refuse anything huge

bool IsUrl(const std::string& source) { return source.starts_with("http://") || source.starts_with("https://"); }

struct Download {
    std::string body;
    const std::atomic<bool>* stopping = nullptr;
};

std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto* download = static_cast<Download*>(user);
    const std::size_t bytes = size * count;
    if (download->body.size() + bytes > kMaxBytes) return 0;  // aborts the transfer
    download->body.append(data, bytes);
    return bytes;
}

int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<Download*>(user)->stopping->load() ? 1 : 0;  // non-zero aborts at once
}

void InitCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace

DesktopRemoteConfig::DesktopRemoteConfig(RemoteConfigSettings settings, std::filesystem::path dataDir,
                                         dispatch::MainQueue& queue)
    : settings_(std::move(settings)), dataDir_(std::move(dataDir)), queue_(queue) {
    if (IsUrl(settings_.source)) InitCurlOnce();
}

DesktopRemoteConfig::~DesktopRemoteConfig() {
    *alive_ = false;
    stopping_ = true;
    if (worker_.joinable()) worker_.join();
}

void DesktopRemoteConfig::WaitForWorker() {
    if (worker_.joinable()) worker_.join();
}

void DesktopRemoteConfig::FetchAsync(std::chrono::seconds cacheExpiration, std::function<void(TaskStatus)> done) {
    auto answer = [this, alive = std::weak_ptr<bool>(alive_)](std::function<void(TaskStatus)> cb, TaskStatus status) {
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
    if (cacheExpiration.count() > 0 && info_.lastFetchStatus == LastFetchStatus::Success &&
        now - info_.fetchTime < cacheExpiration)
        return answer(std::move(done), TaskStatus::Completed);
    if (now < info_.throttledEndTime) {
        info_.lastFetchStatus = LastFetchStatus::Failure;
        info_.lastFetchFailureReason = FetchFailureReason::Throttled;
        return answer(std::move(done), TaskStatus::Faulted);
    }

    inFlight_ = true;
    info_.lastFetchStatus = LastFetchStatus::Pending;
    waiting_.push_back(std::move(done));
    if (worker_.joinable()) worker_.join();  // the previous one has already posted its answer
    worker_ = std::thread([this, alive = std::weak_ptr<bool>(alive_)] {
        Outcome outcome = Fetch();
        queue_.Post([this, alive, outcome = std::move(outcome)]() mutable {
            if (!alive.expired()) Finish(std::move(outcome));
        });
    });
}

void DesktopRemoteConfig::Finish(Outcome outcome) {
    inFlight_ = false;
    const auto now = std::chrono::system_clock::now();
    if (outcome.task == TaskStatus::Completed) {
        fetched_ = std::move(outcome.values);
        info_.lastFetchStatus = LastFetchStatus::Success;
        info_.fetchTime = now;
    } else {
        info_.lastFetchStatus = LastFetchStatus::Failure;
        info_.lastFetchFailureReason = outcome.reason;
        if (outcome.reason == FetchFailureReason::Throttled)
            info_.throttledEndTime = std::chrono::time_point_cast<std::chrono::system_clock::duration>(now + outcome.throttle);
        engine::core::Log("[RemoteConfig] - fetch failed: " + outcome.error);
    }
    std::vector<std::function<void(TaskStatus)>> waiting;
    waiting.swap(waiting_);
    for (auto& cb : waiting)
        if (cb) cb(outcome.task);
}

ConfigInfo DesktopRemoteConfig::Info() const { return info_; }

void DesktopRemoteConfig::ActivateAsync(std::function<void(bool)> done) {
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
    return it->is_string() ? it->get<std::string>() : it->dump();
}

// --- worker thread: reads only settings_, dataDir_ and stopping_ ---

DesktopRemoteConfig::Outcome DesktopRemoteConfig::Fetch() const {
    return IsUrl(settings_.source) ? FetchUrl() : FetchFile();
}

DesktopRemoteConfig::Outcome DesktopRemoteConfig::Parse(const std::string& text) const {
    Outcome outcome;
    nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        outcome.error = "the configuration is not a JSON object";
        return outcome;
    }
    outcome.task = TaskStatus::Completed;
    outcome.values = std::move(doc);
    return outcome;
}

DesktopRemoteConfig::Outcome DesktopRemoteConfig::FetchFile() const {
    std::filesystem::path file = settings_.source;
    if (file.is_relative()) file = dataDir_ / file;
    Outcome failed;
    std::error_code ec;
    const auto size = std::filesystem::file_size(file, ec);
    if (ec) {
        failed.error = "cannot read " + file.string();
        return failed;
    }
    if (size > kMaxBytes) {
        failed.error = file.string() + " is too large";
        return failed;
    }
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    if (!in && !in.eof()) {
        failed.error = "cannot read " + file.string();
        return failed;
    }
    return Parse(text.str());
}

DesktopRemoteConfig::Outcome DesktopRemoteConfig::FetchUrl() const {
    Outcome failed;
    CURL* curl = curl_easy_init();
    if (!curl) {
        failed.error = "no HTTP client";
        return failed;
    }
    Download download;
    download.stopping = &stopping_;
    const long timeoutMs = std::lround(settings_.timeoutSeconds * 1000.0);
    curl_easy_setopt(curl, CURLOPT_URL, settings_.source.c_str());
    // Only the web: a configured URL must not reach local files or other protocols.
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 3L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, timeoutMs);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, std::min(timeoutMs, 5000L));
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);  // timeouts without signals: we are on a worker thread
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(kMaxBytes));
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &OnBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &download);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &OnProgress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &download);
    curl_easy_setopt(curl, CURLOPT_USERAGENT, "ZarnParkour/1.0");

    const CURLcode code = curl_easy_perform(curl);
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    curl_off_t retryAfter = 0;
    curl_easy_getinfo(curl, CURLINFO_RETRY_AFTER, &retryAfter);
    curl_easy_cleanup(curl);

    if (code != CURLE_OK) {
        failed.error = std::string("cannot reach the configuration server (") + curl_easy_strerror(code) + ")";
        return failed;
    }
    if (status == 429) {
        failed.reason = FetchFailureReason::Throttled;
        const double seconds = retryAfter > 0 ? static_cast<double>(retryAfter) : settings_.throttleSeconds;
        failed.throttle = std::chrono::seconds(std::llround(seconds));
        failed.error = "the server asks to wait (HTTP 429)";
        return failed;
    }
    if (status < 200 || status >= 300) {
        failed.error = "the server answered HTTP " + std::to_string(status);
        return failed;
    }
    return Parse(download.body);
}

}  // namespace services::remote_config
