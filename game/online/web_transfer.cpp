/*
 * Sends one web request and lets a routine wait for the answer through a state block that the send
 * callback and the wait condition both share.
 */
#include "game/online/web_transfer.h"

#include "engine/core/clock.h"
#include "services/web/web_client.h"

namespace game::online {

WebTransfer::WebTransfer(services::web::Request request) : state_(std::make_shared<State>()) {
    state_->sentFrame = engine::core::Clock::Get().FrameCount();
    services::web::WebClient* client = services::web::WebClient::Current();
    if (!client) {
        state_->response.error = "no web client";
        // Marked done here as well, or a routine awaiting Finished() would never resume.
        state_->done = true;
        return;
    }
    client->Send(std::move(request), [state = state_](services::web::Response response) {
        state->response = std::move(response);
        state->done = true;
    });
}

engine::routine::WaitUntil WebTransfer::Finished() const {
    return engine::routine::WaitUntil{[state = state_] {
        // An answer that arrives at once is still held back: sent in frame 10, it is ready from
        // frame 11.
        return state->done && engine::core::Clock::Get().FrameCount() > state->sentFrame;
    }};
}

}  // namespace game::online
