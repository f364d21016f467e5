#pragma once
#include <cstdint>
#include <memory>

#include "engine/routine/routine.h"
#include "services/web/web_request.h"

namespace game::online {

// One request sent through the current web client, awaited from a timed routine:
//     WebTransfer transfer(request);
//     co_await transfer.Finished();
//     use(transfer.response());
// The client's callback holds only the shared result, never the routine or its object, so
// a routine that ends early (its object died) leaves the late answer to fall on the floor.
class WebTransfer {
  public:
    explicit WebTransfer(services::web::Request request);

    // Ready in a frame after the one that sent the request, once it has finished. With no
    // client installed the request fails with an error, a frame later all the same.
    engine::routine::WaitUntil Finished() const;
    services::web::Response& response() { return state_->response; }

  private:
    struct State {
        bool done = false;
        std::int64_t sentFrame = 0;
        services::web::Response response;
    };
    std::shared_ptr<State> state_;
};

}  // namespace game::online
