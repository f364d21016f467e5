/*
 * Holds answers until Poll, matching each to its callback by the request's position in requests_,
 * which only grows.
 */
#include "services/web/fake_web_client.h"

namespace services::web {

void FakeWebClient::Send(Request request, Callback done) {
    const std::size_t index = requests_.size();
    requests_.push_back(std::move(request));
    callbacks_.emplace(index, std::move(done));
    if (responder_) answers_.emplace_back(index, responder_(requests_.back()));
}

void FakeWebClient::Answer(std::size_t index, Response response) {
    answers_.emplace_back(index, std::move(response));
}

void FakeWebClient::Poll() {
    std::vector<std::pair<std::size_t, Response>> ready;
    // Swapped out first: a callback may call Send, whose answer then waits for the next Poll.
    ready.swap(answers_);
    for (auto& [index, response] : ready) {
        auto it = callbacks_.find(index);
        if (it == callbacks_.end()) continue;  // answered twice: the first answer counts
        Callback callback = std::move(it->second);
        callbacks_.erase(it);
        // This reference must end before the callback, since a Send there may reallocate
        // requests_.
        if (const Request& request = requests_[index]; request.process)
            response.processed = request.process(response);
        if (callback) callback(std::move(response));
    }
}

}  // namespace services::web
