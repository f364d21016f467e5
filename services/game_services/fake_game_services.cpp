/*
 * Moves each request through two lists: Authenticate fills waiting_, Answer pairs those callbacks
 * with a result in answering_, and Poll delivers them.
 */
#include "services/game_services/fake_game_services.h"

namespace services::game_services {

void FakeGameServices::Authenticate(AuthCallback done) {
    ++requests_;
    waiting_.push_back(std::move(done));
}

void FakeGameServices::Answer(bool signedIn) {
    for (auto& callback : waiting_) answering_.emplace_back(std::move(callback), signedIn);
    waiting_.clear();
}

void FakeGameServices::Poll() {
    if (answering_.empty()) return;
    std::vector<std::pair<AuthCallback, bool>> now;
    // Swapped out first, so a callback that calls Answer cannot disturb this loop.
    now.swap(answering_);
    for (auto& [callback, signedIn] : now) {
        authenticated_ = signedIn;
        if (callback) callback(signedIn);
    }
}

}  // namespace services::game_services
