#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <utility>
#include <vector>

#include "services/web/web_client.h"

namespace services::web {

// Records every request and answers them only when told, on the next Poll, like a real
// client would in a later frame. Nothing goes over the network.
class FakeWebClient final : public WebClient {
  public:
    using Responder = std::function<Response(const Request&)>;

    void Send(Request request, Callback done) override;
    void Poll() override;
    void WaitIdle() override {}
    std::size_t pending() const override { return callbacks_.size(); }

    // Every request sent from now on is answered with what `responder` returns.
    void SetResponder(Responder responder) { responder_ = std::move(responder); }
    // Answers the request sent as number `index` (from 0); its callback runs on the next Poll.
    void Answer(std::size_t index, Response response);

    const std::vector<Request>& requests() const { return requests_; }

  private:
    std::vector<Request> requests_;
    std::map<std::size_t, Callback> callbacks_;  // by request index
    std::vector<std::pair<std::size_t, Response>> answers_;
    Responder responder_;
};

}  // namespace services::web
