#pragma once
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "services/dispatch/main_queue.h"
#include "services/web/web_client.h"

namespace services::web {

struct CurlApi;

// Web requests over libcurl. One worker thread drives every transfer at once through a curl
// multi handle; the main thread only queues requests, and Poll runs the callbacks of finished
// ones, handed over through a main-thread queue.
// Only http and https are spoken (also when redirected), and https certificates and host
// names are always verified against the system's trusted authorities.
class CurlWebClient final : public WebClient {
  public:
    struct Options {
        long connectTimeoutMs = 15'000;
        // Whole transfer, redirects included; 0 waits for ever.
        long timeoutMs = 60'000;
        long maxRedirects = 5;
        std::string userAgent = "ZarnParkour/1.0";
        // File of trusted certificate authorities; empty uses the system's (Debian's
        // ca-certificates). Android has no such file: ship one with the app and name it here.
        std::string caBundle;
        long lowSpeedBytesPerSecond = 16;
        long lowSpeedSeconds = 30;
    };

    CurlWebClient();
    explicit CurlWebClient(Options options);
    ~CurlWebClient() override;

    void Send(Request request, Callback done) override;
    void Poll() override;
    void WaitIdle() override;
    std::size_t pending() const override { return callbacks_.size(); }

  private:
    static std::size_t AppendBody(char* data, std::size_t size, std::size_t count, void* user);
    static std::size_t CountHeader(char* data, std::size_t size, std::size_t count, void* user);
    static constexpr std::size_t kMaxHeaderBytes = std::size_t{256} << 10;  // all of one answer's
    struct Job;

    // Loads curl and starts the worker on the first call; false when curl is not there.
    bool StartCurl();
    void Run();
    // Worker side: hands a job to curl (its easy handle, null when curl cannot make one),
    // collects a transfer curl is done with, and posts a finished job's callback.
    void* Start(Job& job);
    void Finish(void* easy, int result);
    void Complete(std::unique_ptr<Job> job);

    const Options options_;
    const CurlApi* api_ = nullptr;
    bool started_ = false;
    void* multi_ = nullptr;  // CURLM*, touched by the worker only (wake-ups aside)

    // Main thread only.
    std::unordered_map<std::uint64_t, Callback> callbacks_;
    std::uint64_t nextId_ = 1;

    // Finished jobs' callbacks, posted by the worker and run by Poll.
    dispatch::MainQueue finished_;

    // Shared with the worker.
    std::mutex mutex_;
    std::condition_variable idle_;
    std::deque<std::unique_ptr<Job>> queued_;
    std::size_t unfinished_ = 0;  // queued or being transferred
    bool stopping_ = false;

    // Worker only.
    std::unordered_map<void*, std::unique_ptr<Job>> active_;

    std::thread worker_;
};

}  // namespace services::web
