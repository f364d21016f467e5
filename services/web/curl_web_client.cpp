#include "services/web/curl_web_client.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <limits>

#include <curl/curl.h>

#include "engine/core/log.h"
#include "services/web/curl_api.h"
#include "services/web/url_encoding.h"

namespace services::web {

namespace {

// curl_global_init must run before any other thread uses curl; the count lets several clients
// (tests make many) share one initialisation and leave nothing behind when the last one goes.
std::mutex gGlobalMutex;
int gGlobalUsers = 0;

void AcquireCurl(const CurlApi& api) {
    std::lock_guard lock(gGlobalMutex);
    if (gGlobalUsers++ == 0) api.global_init(CURL_GLOBAL_DEFAULT);
}

void ReleaseCurl(const CurlApi& api) {
    std::lock_guard lock(gGlobalMutex);
    if (--gGlobalUsers == 0) api.global_cleanup();
}

const char* MethodName(Method m) {
    return m == Method::Post ? "POST" : "GET";
}

}  // namespace

struct CurlWebClient::Job {
    std::uint64_t id = 0;
    Request request;
    Response response;
    bool tooLarge = false;
    std::size_t headerBytes = 0;
    bool headersTooLarge = false;
    std::string postBody;  // curl reads it during the transfer
    curl_slist* headers = nullptr;
    std::array<char, CURL_ERROR_SIZE> errorText{};
};

CurlWebClient::CurlWebClient() : CurlWebClient(Options{}) {}

CurlWebClient::CurlWebClient(Options options) : options_(std::move(options)) {}

// curl (loaded then) and the worker start with the first request, not with the client: a run
// that never goes online never loads it.
bool CurlWebClient::StartCurl() {
    if (started_) return multi_ != nullptr;
    started_ = true;
    api_ = Curl();
    if (!api_) return false;
    AcquireCurl(*api_);
    multi_ = api_->multi_init();
    if (!multi_) {
        ReleaseCurl(*api_);
        return false;
    }
    worker_ = std::thread([this] { Run(); });
    return true;
}

CurlWebClient::~CurlWebClient() {
    if (!multi_) return;
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    api_->multi_wakeup(static_cast<CURLM*>(multi_));
    worker_.join();
    api_->multi_cleanup(static_cast<CURLM*>(multi_));
    ReleaseCurl(*api_);
}

void CurlWebClient::Send(Request request, Callback done) {
    const bool online = StartCurl();
    auto job = std::make_unique<Job>();
    job->id = nextId_++;
    job->request = std::move(request);
    callbacks_.emplace(job->id, std::move(done));
    {
        std::lock_guard lock(mutex_);
        ++unfinished_;
        if (online) queued_.push_back(std::move(job));
    }
    if (online) {
        api_->multi_wakeup(static_cast<CURLM*>(multi_));
    } else {
        job->response.error = "no web access (libcurl cannot be loaded)";
        Complete(std::move(job));
    }
}

void CurlWebClient::Poll() {
    finished_.RunPosted();
}

void CurlWebClient::WaitIdle() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return unfinished_ == 0; });
}

void* CurlWebClient::Start(Job& job) {
    CURL* easy = api_->easy_init();
    if (!easy) return nullptr;
    api_->easy_setopt(easy, CURLOPT_URL, job.request.url.c_str());
    api_->easy_setopt(easy, CURLOPT_ERRORBUFFER, job.errorText.data());
    api_->easy_setopt(easy, CURLOPT_WRITEFUNCTION, &CurlWebClient::AppendBody);
    api_->easy_setopt(easy, CURLOPT_WRITEDATA, &job);
    api_->easy_setopt(easy, CURLOPT_HEADERFUNCTION, &CurlWebClient::CountHeader);
    api_->easy_setopt(easy, CURLOPT_HEADERDATA, &job);
    api_->easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);  // signals are process-wide; this is a worker
    api_->easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // A request made over https never continues in the clear.
    const bool secure =
        job.request.url.rfind("https://", 0) == 0 || job.request.url.rfind("HTTPS://", 0) == 0;
    api_->easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, secure ? "https" : "http,https");
    // A server that trickles (under 16 bytes a second for 30 s) is given up on.
    api_->easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, options_.lowSpeedBytesPerSecond);
    api_->easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, options_.lowSpeedSeconds);
    if (job.request.maxBodyBytes <= static_cast<std::size_t>(std::numeric_limits<curl_off_t>::max()))
        api_->easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(job.request.maxBodyBytes));
    api_->easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    api_->easy_setopt(easy, CURLOPT_MAXREDIRS, options_.maxRedirects);
    api_->easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    api_->easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!options_.caBundle.empty()) api_->easy_setopt(easy, CURLOPT_CAINFO, options_.caBundle.c_str());
    api_->easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, options_.connectTimeoutMs);
    api_->easy_setopt(easy, CURLOPT_TIMEOUT_MS, options_.timeoutMs);
    api_->easy_setopt(easy, CURLOPT_USERAGENT, options_.userAgent.c_str());
    api_->easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");  // whatever compression curl can undo
    if (job.request.method == Method::Post) {
        job.postBody = EncodeForm(job.request.form);
        api_->easy_setopt(easy, CURLOPT_POST, 1L);
        api_->easy_setopt(easy, CURLOPT_POSTFIELDS, job.postBody.c_str());
        api_->easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(job.postBody.size()));
        job.headers = api_->slist_append(job.headers, "Content-Type: application/x-www-form-urlencoded");
        // No "100-continue" round trip before the body: forms are small.
        job.headers = api_->slist_append(job.headers, "Expect:");
        api_->easy_setopt(easy, CURLOPT_HTTPHEADER, job.headers);
    }
    api_->multi_add_handle(static_cast<CURLM*>(multi_), easy);
    return easy;
}

// curl hands over decoded bytes; counting them here (not the compressed ones, not after the
// end) is what keeps a compressed bomb from filling memory.
std::size_t CurlWebClient::AppendBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto* job = static_cast<Job*>(user);
    const std::size_t n = size * count;
    if (n > job->request.maxBodyBytes - std::min(job->request.maxBodyBytes, job->response.body.size())) {
        job->tooLarge = true;
        return 0;  // curl ends the transfer with a write error
    }
    job->response.body.append(data, n);
    return n;
}

// Headers are counted like the body: many of them, each under curl's own limit for one line,
// would otherwise grow without bound.
std::size_t CurlWebClient::CountHeader(char*, std::size_t size, std::size_t count, void* user) {
    auto* job = static_cast<Job*>(user);
    const std::size_t n = size * count;
    job->headerBytes += n;
    if (job->headerBytes > kMaxHeaderBytes) {
        job->headersTooLarge = true;
        return 0;
    }
    return n;
}

void CurlWebClient::Finish(void* handle, int result) {
    auto* easy = static_cast<CURL*>(handle);
    auto it = active_.find(easy);
    assert(it != active_.end());
    std::unique_ptr<Job> job = std::move(it->second);
    active_.erase(it);
    api_->multi_remove_handle(static_cast<CURLM*>(multi_), easy);

    const auto code = static_cast<CURLcode>(result);
    Response& response = job->response;
    if (code == CURLE_OK) {
        api_->easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &response.status);
    } else {
        response.status = 0;
        const bool bodyStarted = !response.body.empty();
        response.body.clear();
        response.body.shrink_to_fit();
        // Refused from the announced length or while the bytes came: the same answer.
        if (code == CURLE_FILESIZE_EXCEEDED) job->tooLarge = true;
        // curl refuses one header line over 100 KB as if memory had run out, before any of
        // the answer reaches us.
        if (code == CURLE_OUT_OF_MEMORY && !job->errorText[0] && !bodyStarted) job->headersTooLarge = true;
        response.error = job->tooLarge ? "the answer is larger than " +
                                             std::to_string(job->request.maxBodyBytes) + " bytes"
                         : job->headersTooLarge ? "the answer's headers are too large (over " +
                                                      std::to_string(kMaxHeaderBytes / 1024) +
                                                      " KB, or one line over curl's 100 KB)"
                         : job->errorText[0] ? job->errorText.data()
                                             : api_->easy_strerror(code);
    }
    api_->easy_cleanup(easy);
    api_->slist_free_all(job->headers);
    job->headers = nullptr;
    if (job->request.process) response.processed = job->request.process(response);
    Complete(std::move(job));
}

void CurlWebClient::Complete(std::unique_ptr<Job> job) {
    const Response& response = job->response;

    const std::string where =
        std::string(MethodName(job->request.method)) + " " + LoggableUrl(job->request.url);
    if (!response.error.empty()) {
        engine::core::Log("[WebClient] - " + where + " failed : " + response.error);
    } else if (!response.ok()) {
        engine::core::Log("[WebClient] - " + where + " answered " + std::to_string(response.status));
    }

    // Posted before the job counts as finished, so that Poll after WaitIdle finds it.
    finished_.Post([this, job = std::shared_ptr<Job>(std::move(job))] {
        auto it = callbacks_.find(job->id);
        if (it == callbacks_.end()) return;
        Callback callback = std::move(it->second);
        callbacks_.erase(it);
        // A callback may send new requests; it must not find this one still pending.
        if (callback) callback(std::move(job->response));
    });
    std::lock_guard lock(mutex_);
    if (--unfinished_ == 0) idle_.notify_all();
}

void CurlWebClient::Run() {
    auto* multi = static_cast<CURLM*>(multi_);
    for (;;) {
        std::deque<std::unique_ptr<Job>> incoming;
        {
            std::lock_guard lock(mutex_);
            if (stopping_) break;
            incoming.swap(queued_);
        }
        for (auto& job : incoming) {
            if (void* easy = Start(*job)) {
                active_.emplace(easy, std::move(job));
            } else {
                job->response.error = "cannot create a transfer";
                Complete(std::move(job));
            }
        }
        int running = 0;
        api_->multi_perform(multi, &running);
        int left = 0;
        while (CURLMsg* msg = api_->multi_info_read(multi, &left)) {
            if (msg->msg == CURLMSG_DONE) Finish(msg->easy_handle, msg->data.result);
        }
        // Sleeps until a transfer has something to do (curl shortens the wait for its own
        // timers) or Send or the destructor wakes it.
        api_->multi_poll(multi, nullptr, 0, 60'000, nullptr);
    }
    // Shutting down: abandon what is still in flight.
    for (auto& [easy, job] : active_) {
        api_->multi_remove_handle(multi, static_cast<CURL*>(easy));
        api_->easy_cleanup(static_cast<CURL*>(easy));
        api_->slist_free_all(job->headers);
    }
    active_.clear();
}

}  // namespace services::web
