#pragma once
#include <cstddef>
#include <functional>

#include "services/web/web_request.h"

namespace engine::platform {
class Engine;
}

namespace services::web {

// Sends web requests without blocking the caller. Every request sent reaches its callback
// exactly once, answered or failed, on the thread that calls Poll (the main thread), never
// inside Send: at the earliest in the frame after the one that sent it.
// NOTE: callbacks of requests still in flight when the client is destroyed are dropped.
class WebClient {
  public:
    using Callback = std::function<void(Response)>;

    WebClient() = default;
    virtual ~WebClient();
    WebClient(const WebClient&) = delete;
    WebClient& operator=(const WebClient&) = delete;

    virtual void Send(Request request, Callback done) = 0;
    // Runs the callbacks of the requests that finished since the last call.
    virtual void Poll() = 0;
    // Blocks until every request sent so far has finished (not yet called back: Poll does
    // that). For tests and shutdown, never for a frame.
    virtual void WaitIdle() = 0;
    // Requests sent whose callback has not run yet.
    virtual std::size_t pending() const = 0;

    // The client the game sends through; null when none is installed. A client that is
    // destroyed while current uninstalls itself.
    static WebClient* Current();
    static void SetCurrent(WebClient* client);
};

// Polls the current client (whichever it is then) once per frame, before Update.
void PollEachFrame(engine::platform::Engine& engine);

}  // namespace services::web
