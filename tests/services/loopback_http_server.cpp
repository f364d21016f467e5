/*
 * Runs a small HTTP server on its own thread so that tests can exchange real requests without a
 * network. Serve accepts one connection at a time, and HandleConnection reads and parses the
 * request, asks the handler for a reply, records the request and writes the answer. The record is
 * shared with the test threads under a mutex, and a condition variable announces new entries. A
 * pipe wakes the thread out of its waits when the server is destroyed.
 */
#include "tests/services/loopback_http_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <stdexcept>

namespace testing_support {

namespace {

// Limits the head and body together to 1,048,576 bytes. A larger request is dropped without a
// reply.
constexpr std::size_t kMaxRequestBytes = 1 << 20;

std::string Lower(std::string s) {
    // The cast to unsigned char is needed because tolower is undefined for negative values other
    // than EOF, which a plain char can hold.
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

std::string Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return std::string(s);
}

// Codes without a case get a placeholder phrase, so 429 goes out as "HTTP/1.1 429 Status".
const char* Reason(int status) {
    switch (status) {
        case 200:
            return "OK";
        case 302:
            return "Found";
        case 404:
            return "Not Found";
        case 500:
            return "Internal Server Error";
        default:
            return "Status";
    }
}

sockaddr_in Loopback(std::uint16_t port) {
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(port);
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return addr;
}

// Binds a fresh TCP socket to 127.0.0.1 on a port the system picks; returns the port.
std::uint16_t BindLoopback(int fd) {
    // Port 0 asks the system for a free port, and getsockname then reads back which one it chose.
    sockaddr_in addr = Loopback(0);
    if (bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0)
        throw std::runtime_error("bind failed");
    socklen_t len = sizeof addr;
    getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    return ntohs(addr.sin_port);
}

// send may take only part of the data, so the loop goes on from what was accepted. MSG_NOSIGNAL
// turns a closed connection into an error return instead of a SIGPIPE that would end the test
// process. On an error the rest is given up quietly.
void WriteAll(int fd, const std::string& data) {
    std::size_t sent = 0;
    while (sent < data.size()) {
        const ssize_t n = send(fd, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) return;
        sent += static_cast<std::size_t>(n);
    }
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// A '%' without two hex digits after it is kept as it stands. For example "a%2Bb+c" becomes "a+b
// c", since 2 * 16 + 11 = 43 is the code of '+'.
std::string DecodeComponent(std::string_view s) {
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '+') {
            out.push_back(' ');
        } else if (s[i] == '%' && i + 2 < s.size() && HexValue(s[i + 1]) >= 0 && HexValue(s[i + 2]) >= 0) {
            out.push_back(static_cast<char>(HexValue(s[i + 1]) * 16 + HexValue(s[i + 2])));
            i += 2;
        } else {
            out.push_back(s[i]);
        }
    }
    return out;
}

}  // namespace

// Stored names are lower case, so a name with capitals never matches. The first of several equal
// headers wins, and an absent header looks the same as an empty one.
std::string HttpExchange::Header(std::string_view lowerName) const {
    for (const auto& [name, value] : headers)
        if (name == lowerName) return value;
    return {};
}

std::string HttpExchange::Query() const {
    const auto q = target.find('?');
    return q == std::string::npos ? std::string() : target.substr(q + 1);
}

// Splits before decoding, so an encoded '&' or '=' stays inside its value. "k=v&flag" gives ("k",
// "v") and ("flag", ""). A trailing '&' adds nothing, but "&&" yields a pair of empty strings.
std::vector<std::pair<std::string, std::string>> DecodeForm(std::string_view text) {
    std::vector<std::pair<std::string, std::string>> out;
    while (!text.empty()) {
        const auto amp = text.find('&');
        const std::string_view pair = text.substr(0, amp);
        const auto eq = pair.find('=');
        out.emplace_back(DecodeComponent(pair.substr(0, eq)),
                         eq == std::string_view::npos ? std::string() : DecodeComponent(pair.substr(eq + 1)));
        if (amp == std::string_view::npos) break;
        text.remove_prefix(amp + 1);
    }
    return out;
}

LoopbackHttpServer::LoopbackHttpServer(Handler handler) : handler_(std::move(handler)) {
    listen_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (listen_ < 0 || pipe(wake_) != 0) throw std::runtime_error("cannot create the test server");
    port_ = BindLoopback(listen_);
    if (listen(listen_, 128) != 0) throw std::runtime_error("listen failed");
    // Started last, because Serve uses the listening socket and the pipe at once.
    thread_ = std::thread([this] { Serve(); });
}

// The byte is never read back, so the pipe stays readable and ends whichever wait the thread
// reaches next. The join comes before the closes because the thread uses these descriptors until
// it returns.
LoopbackHttpServer::~LoopbackHttpServer() {
    const char stop = 's';
    (void)!write(wake_[1], &stop, 1);
    thread_.join();
    close(listen_);
    close(wake_[0]);
    close(wake_[1]);
}

std::string LoopbackHttpServer::Url(std::string_view target) const {
    return "http://127.0.0.1:" + std::to_string(port_) + std::string(target);
}

std::vector<HttpExchange> LoopbackHttpServer::received() const {
    std::lock_guard lock(mutex_);
    return received_;
}

// There is no time limit: if fewer requests arrive, the call does not return.
void LoopbackHttpServer::WaitUntilReceived(std::size_t count) const {
    std::unique_lock lock(mutex_);
    arrived_.wait(lock, [&] { return received_.size() >= count; });
}

void LoopbackHttpServer::Serve() {
    for (;;) {
        pollfd fds[2] = {{listen_, POLLIN, 0}, {wake_[0], POLLIN, 0}};
        if (poll(fds, 2, -1) < 0) continue;
        // Stopping is checked before accepting, so connections still in the queue are not served.
        if (fds[1].revents) return;
        if (!(fds[0].revents & POLLIN)) continue;
        const int fd = accept4(listen_, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0) continue;
        HandleConnection(fd);
        close(fd);
    }
}

bool LoopbackHttpServer::ReadMore(int fd, std::string& buffer) {
    pollfd fds[2] = {{fd, POLLIN, 0}, {wake_[0], POLLIN, 0}};
    // Waits for the client and the wake pipe together, so a client that sends nothing cannot hold
    // up the destructor.
    if (poll(fds, 2, -1) < 0 || fds[1].revents) return false;
    char chunk[4096];
    const ssize_t n = recv(fd, chunk, sizeof chunk, 0);
    if (n <= 0) return false;
    buffer.append(chunk, static_cast<std::size_t>(n));
    return buffer.size() <= kMaxRequestBytes;
}

void LoopbackHttpServer::HandleConnection(int fd) {
    std::string buffer;
    std::size_t headerEnd;
    while ((headerEnd = buffer.find("\r\n\r\n")) == std::string::npos)
        if (!ReadMore(fd, buffer)) return;

    HttpExchange exchange;
    // head and the views cut from it point into buffer. What is kept is copied into exchange
    // before the body is read, since appending may move the buffer's memory.
    std::string_view head(buffer.data(), headerEnd);
    const auto lineEnd = head.find("\r\n");
    const std::string_view requestLine = head.substr(0, lineEnd);
    const auto sp1 = requestLine.find(' ');
    const auto sp2 = requestLine.find(' ', sp1 + 1);
    exchange.method = std::string(requestLine.substr(0, sp1));
    // In "GET /a?x=1 HTTP/1.1" the spaces are at 3 and 10, so the target is the 10 - 3 - 1 = 6
    // characters from position 4.
    exchange.target = std::string(requestLine.substr(sp1 + 1, sp2 - sp1 - 1));
    head.remove_prefix(lineEnd == std::string_view::npos ? head.size() : lineEnd + 2);
    while (!head.empty()) {
        const auto end = head.find("\r\n");
        const std::string_view line = head.substr(0, end);
        if (const auto colon = line.find(':'); colon != std::string_view::npos)
            exchange.headers.emplace_back(Lower(std::string(line.substr(0, colon))),
                                          Trim(line.substr(colon + 1)));
        if (end == std::string_view::npos) break;
        head.remove_prefix(end + 2);
    }
    // Without a Content-Length header the text is empty, strtoul gives 0 and the body is empty.
    const std::size_t length = std::strtoul(exchange.Header("content-length").c_str(), nullptr, 10);
    // The 4 is the blank line that ends the head. With headerEnd 50 and length 10, reading goes on
    // until 64 bytes are there.
    while (buffer.size() < headerEnd + 4 + length)
        if (!ReadMore(fd, buffer)) return;
    exchange.body = buffer.substr(headerEnd + 4, length);

    // Runs on the server's thread without the mutex held. The request is recorded afterwards, so a
    // handler that calls received() does not find its own request there.
    const HttpReply reply = handler_(exchange);
    {
        std::lock_guard lock(mutex_);
        received_.push_back(exchange);
    }
    arrived_.notify_all();
    if (reply.silent) {
        // Wait for the client to give up (or the server to stop), then drop the connection.
        while (ReadMore(fd, buffer)) {
        }
        return;
    }
    std::string out = "HTTP/1.1 " + std::to_string(reply.status) + " " + Reason(reply.status) + "\r\n";
    out += "Content-Type: " + reply.contentType + "\r\n";
    out += "Content-Length: " + std::to_string(reply.body.size()) + "\r\n";
    if (!reply.location.empty()) out += "Location: " + reply.location + "\r\n";
    out += "Connection: close\r\n\r\n";
    out += reply.body;
    WriteAll(fd, out);
}

RefusingPort::RefusingPort() {
    fd_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd_ < 0) throw std::runtime_error("cannot create a socket");
    // Binding without listen is what makes the port refuse: after a listen call the system would
    // complete connections by itself.
    port_ = BindLoopback(fd_);
}

RefusingPort::~RefusingPort() {
    close(fd_);
}

std::string RefusingPort::Url(std::string_view target) const {
    return "http://127.0.0.1:" + std::to_string(port_) + std::string(target);
}

}  // namespace testing_support
