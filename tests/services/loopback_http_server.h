#pragma once
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

namespace testing_support {

// What the server was sent.
struct HttpExchange {
    std::string method;
    std::string target;                                        // path and query, as sent
    std::vector<std::pair<std::string, std::string>> headers;  // names lower-cased
    std::string body;

    std::string Header(std::string_view lowerName) const;
    std::string Path() const { return target.substr(0, target.find('?')); }
    std::string Query() const;
};

struct HttpReply {
    int status = 200;
    std::string contentType = "text/plain";
    std::string body;
    std::string location;  // sent as a Location header when set (redirects)
    // Never answers: holds the connection until the client hangs up or the server stops.
    bool silent = false;
};

// A tiny HTTP/1.1 server on 127.0.0.1 and an ephemeral port, for tests only. One thread
// serves one connection at a time and closes it after the reply. Nothing leaves the machine.
class LoopbackHttpServer {
  public:
    using Handler = std::function<HttpReply(const HttpExchange&)>;

    explicit LoopbackHttpServer(Handler handler);
    ~LoopbackHttpServer();
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    std::uint16_t port() const { return port_; }
    // "http://127.0.0.1:PORT" followed by `target`.
    std::string Url(std::string_view target) const;
    std::vector<HttpExchange> received() const;
    // Blocks until `count` requests have arrived (a silent reply counts once it has begun).
    void WaitUntilReceived(std::size_t count) const;

  private:
    void Serve();
    void HandleConnection(int fd);
    // Appends what the peer sent; false once it hung up, the server is stopping or the request
    // grew too big.
    bool ReadMore(int fd, std::string& buffer);

    Handler handler_;
    int listen_ = -1;
    int wake_[2] = {-1, -1};
    std::uint16_t port_ = 0;
    mutable std::mutex mutex_;
    mutable std::condition_variable arrived_;
    std::vector<HttpExchange> received_;
    std::thread thread_;
};

// A loopback port that refuses every connection: bound, never listening, for as long as
// this object lives (so no one else can take it meanwhile).
class RefusingPort {
  public:
    RefusingPort();
    ~RefusingPort();
    RefusingPort(const RefusingPort&) = delete;
    RefusingPort& operator=(const RefusingPort&) = delete;
    std::string Url(std::string_view target) const;

  private:
    int fd_ = -1;
    std::uint16_t port_ = 0;
};

// Decodes "k=v&k2=v2" the way servers do ('+' is a space, %XX a byte), written apart from the
// game's encoder so that tests of the encoder are not circular.
std::vector<std::pair<std::string, std::string>> DecodeForm(std::string_view text);

}  // namespace testing_support
