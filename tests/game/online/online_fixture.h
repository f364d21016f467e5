#pragma once
#include <map>
#include <string>

#include "services/web/curl_web_client.h"
#include "tests/services/loopback_http_server.h"
#include "tests/support/engine_fixture.h"

namespace testing_support {

// An engine whose web requests go through the real client to a loopback server. Routes map a
// path to its reply; any other path echoes "METHOD target body".
class OnlineTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        services::web::PollEachFrame(engine());
        services::web::WebClient::SetCurrent(&client_);
    }

    // Lets the worker finish every request sent, then runs one frame to hand the answers over.
    void Settle() {
        client_.WaitIdle();
        Frames(1);
    }

    std::map<std::string, HttpReply> routes_;
    LoopbackHttpServer server_{[this](const HttpExchange& in) {
        if (auto it = routes_.find(in.Path()); it != routes_.end()) return it->second;
        return HttpReply{200, "text/plain", in.method + " " + in.target + " " + in.body, {}, false};
    }};
    services::web::CurlWebClient client_;  // after the server: it hangs up before the server stops
};

}  // namespace testing_support
