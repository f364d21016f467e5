#include "services/web/web_client.h"

#include "engine/platform/engine.h"

namespace services::web {

namespace {
WebClient* gCurrent = nullptr;
}

WebClient::~WebClient() {
    if (gCurrent == this) gCurrent = nullptr;
}

WebClient* WebClient::Current() {
    return gCurrent;
}

void WebClient::SetCurrent(WebClient* client) {
    gCurrent = client;
}

void PollEachFrame(engine::platform::Engine& engine) {
    // The hook outlives any one client, so it looks the client up every frame.
    engine.AddPreUpdateHook([] {
        if (WebClient* client = WebClient::Current()) client->Poll();
    });
}

}  // namespace services::web
