/*
 * Runs the web client against a small server on the local machine and checks what comes back for
 * good replies, errors, limits and shutdown. Send hands a request to the client's worker, WaitIdle
 * waits for the transfers, and Poll then runs the callbacks on the calling thread. Route picks the
 * server's reply by path, so a test chooses its situation through the URL. Besides the transfers,
 * the last test covers how a URL is shortened for logging.
 */
#include "services/web/curl_web_client.h"

#include <gtest/gtest.h>

#include <optional>
#include <thread>

#include "services/web/url_encoding.h"
#include "tests/services/loopback_http_server.h"

namespace {

using services::web::CurlWebClient;
using services::web::Method;
using services::web::Request;
using services::web::Response;
using testing_support::HttpExchange;
using testing_support::HttpReply;
using testing_support::LoopbackHttpServer;

// The replies list status, content type, body, redirect target and the silent flag, in that order.
// A path without a case of its own is echoed as method, target and body.
HttpReply Route(const HttpExchange& in) {
    const std::string path = in.Path();
    if (path == "/missing") return {404, "text/plain", "no such page", {}, false};
    if (path == "/moved") return {302, "text/plain", "", "/echo", false};
    // Redirects to itself, so following it can end only at the client's limit.
    if (path == "/loop") return {302, "text/plain", "", "/loop", false};
    if (path == "/to-file") return {302, "text/plain", "", "file:///etc/hostname", false};
    if (path == "/silent") return {200, "text/plain", "", {}, true};
    if (path == "/big") return {200, "text/plain", std::string(300000, 'b'), {}, false};
    // The server writes the content type as the value of its header line: more lines ride on it.
    if (path == "/huge-header")
        return {200, "text/plain\r\nX-Huge: " + std::string(1 << 20, 'h'), "x", {}, false};
    // Here no single line is long, but 400 lines of about 1000 bytes add up to some 400 KB; the
    // case above sends one line of over 1 MB.
    if (path == "/many-headers") {
        std::string type = "text/plain";
        for (int i = 0; i < 400; ++i)
            type += "\r\nX-Line-" + std::to_string(i) + ": " + std::string(1000, 'm');
        return {200, type, "x", {}, false};
    }
    // With an empty body the echo ends in a space, as in "GET /echo ", and the expected texts
    // below include it.
    return {200, "text/plain", in.method + " " + in.target + " " + in.body, {}, false};
}

class CurlWebClientTest : public ::testing::Test {
  protected:
    // Sends one request, waits for the worker, then collects it the way a frame would.
    Response Fetch(CurlWebClient& client, Request request) {
        std::optional<Response> got;
        client.Send(std::move(request), [&](Response r) { got = std::move(r); });
        client.WaitIdle();
        // The transfer is over at this point, yet the callback must wait for Poll, which keeps it
        // on the caller's thread.
        EXPECT_FALSE(got) << "called back before Poll";
        client.Poll();
        EXPECT_TRUE(got) << "not called back by Poll";
        EXPECT_EQ(client.pending(), 0u);
        // If the callback did not come, an empty response is returned and the test goes on to
        // report its own checks.
        return got.value_or(Response{});
    }

    // Declared before the client and so destroyed after it: the client ends its transfers while
    // the server still stands.
    LoopbackHttpServer server_{Route};
    CurlWebClient client_;
};

TEST_F(CurlWebClientTest, PostSendsAnEncodedFormInOrder) {
    // The fields hold the separators & and =, a plus, spaces and letters beyond ASCII. zeta stands
    // first so that sorting by name would show.
    const services::web::FormFields fields = {{"zeta", "1"}, {"a&b", "x=y&z"}, {"name", "Zoë ✓ + space"}};
    const Response r = Fetch(client_, Request::Post(server_.Url("/form"), fields));
    EXPECT_TRUE(r.ok());
    EXPECT_EQ(r.status, 200);
    const auto received = server_.received();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].method, "POST");
    EXPECT_EQ(received[0].Header("content-type"), "application/x-www-form-urlencoded");
    EXPECT_EQ(testing_support::DecodeForm(received[0].body), fields);
}

// A 404 counts as answered, because the server did reply. Without a usable answer the status is 0,
// the body is empty and the error holds a text.
TEST_F(CurlWebClientTest, EveryOutcomeReachesTheCallback) {
    // Lives through the whole loop, which keeps the port taken and refusing.
    testing_support::RefusingPort refusing;
    struct Case {
        std::string url;
        long status;
        std::string body;
        bool answered;
    };
    const Case cases[] = {
        {server_.Url("/echo?x=1"), 200, "GET /echo?x=1 ", true},
        {server_.Url("/missing"), 404, "no such page", true},
        {server_.Url("/moved"), 200, "GET /echo ", true},  // redirect followed
        {server_.Url("/loop"), 0, "", false},              // redirects beyond the limit
        {server_.Url("/to-file"), 0, "", false},           // redirect to a local file refused
        {refusing.Url("/"), 0, "", false},
        {"file:///etc/hostname", 0, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        const Response r = Fetch(client_, Request::Get(c.url));
        EXPECT_EQ(r.status, c.status);
        EXPECT_EQ(r.body, c.body);
        EXPECT_EQ(r.answered(), c.answered);
        // The error text is empty exactly when the request was answered.
        EXPECT_EQ(r.error.empty(), c.answered) << r.error;
    }
}

TEST_F(CurlWebClientTest, ABodyOverItsLimitEndsTheTransfer) {
    Request request = Request::Get(server_.Url("/big"));
    request.maxBodyBytes = 100000;
    const Response cut = Fetch(client_, request);
    EXPECT_FALSE(cut.answered());
    // The part that arrived before the limit is dropped, so a caller does not mistake it for a
    // whole body.
    EXPECT_TRUE(cut.body.empty());
    EXPECT_NE(cut.error.find("larger than 100000 bytes"), std::string::npos) << cut.error;
    request.maxBodyBytes = 300000;  // exactly the body: allowed
    const Response whole = Fetch(client_, request);
    EXPECT_TRUE(whole.ok()) << whole.error;
    EXPECT_EQ(whole.body.size(), 300000u);
}

TEST_F(CurlWebClientTest, OversizedHeadersAreSaidToBeTooLarge) {
    for (const char* path : {"/huge-header", "/many-headers"}) {
        SCOPED_TRACE(path);
        const Response r = Fetch(client_, Request::Get(server_.Url(path)));
        EXPECT_FALSE(r.answered());
        EXPECT_NE(r.error.find("headers are too large"), std::string::npos) << r.error;
        // The cause has to be named as the headers; a message about memory would send the reader
        // the wrong way.
        EXPECT_EQ(r.error.find("Out of memory"), std::string::npos) << r.error;
    }
}

TEST_F(CurlWebClientTest, ASilentServerTimesOut) {
    CurlWebClient::Options options;
    options.timeoutMs = 200;
    // A client of its own, so the 200 ms limit does not touch client_.
    CurlWebClient impatient(options);
    const Response r = Fetch(impatient, Request::Get(server_.Url("/silent")));
    EXPECT_FALSE(r.answered());
    // Leaves out the first letter to match both Timed out and timed out.
    EXPECT_NE(r.error.find("imed out"), std::string::npos) << r.error;
}

TEST_F(CurlWebClientTest, ManyRequestsAtOnceAllComeBack) {
    int answered = 0;
    for (int i = 0; i < 20; ++i)
        client_.Send(Request::Get(server_.Url("/n?i=" + std::to_string(i))),
                     [&](Response r) { answered += r.ok(); });
    // Requests count as pending until Poll has delivered them, so this is 20 even if some
    // transfers are already over.
    EXPECT_EQ(client_.pending(), 20u);
    client_.WaitIdle();
    client_.Poll();
    EXPECT_EQ(answered, 20);
}

TEST_F(CurlWebClientTest, ProcessingRunsOffTheCallersThread) {
    Request request = Request::Get(server_.Url("/echo"));
    // A default id stands for no thread, so the first check below shows that process ran at all
    // and the second that it ran elsewhere.
    std::thread::id worker;
    request.process = [&worker](const Response& r) -> std::any {
        worker = std::this_thread::get_id();
        return r.body.size();
    };
    const Response r = Fetch(client_, std::move(request));
    EXPECT_NE(worker, std::thread::id{});
    EXPECT_NE(worker, std::this_thread::get_id());
    ASSERT_TRUE(r.processed.has_value());
    // any_cast needs the exact type, here the std::size_t that body.size() returns.
    EXPECT_EQ(std::any_cast<std::size_t>(r.processed), r.body.size());
}

TEST(CurlWebClientShutdown, DestroyingWithARequestInFlightStopsCleanly) {
    LoopbackHttpServer server(Route);
    bool called = false;
    {
        CurlWebClient client;
        client.Send(Request::Get(server.Url("/silent")), [&](Response) { called = true; });
        // Makes sure the request is under way; without this the client might be destroyed before
        // the transfer began.
        server.WaitUntilReceived(1);
    }  // must neither hang nor leak
    EXPECT_FALSE(called);
}

TEST(LoggableUrl, KeepsHostAndPathOnly) {
    // The query, the fragment and the user part before the @ are cut, while the port stays. In the
    // third case the @ belongs to the query and must not be taken for the end of a user part; the
    // last has no scheme.
    const std::pair<const char*, const char*> cases[] = {
        {"https://api.example.com/v1/score?token=secret#frag", "https://api.example.com/v1/score"},
        {"http://user:pw@host:8080/p", "http://host:8080/p"},
        {"http://host?next=http://a@b/c", "http://host"},
        {"host/path?q", "host/path"},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(services::web::LoggableUrl(in), out) << in;
}

}  // namespace
