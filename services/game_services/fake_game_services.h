#pragma once
#include <cstddef>
#include <utility>
#include <vector>

#include "services/game_services/game_services.h"

namespace services::game_services {

// Records sign-in requests and answers them only when a test says how, on the next Poll.
class FakeGameServices final : public GameServices {
  public:
    void Authenticate(AuthCallback done) override;
    bool authenticated() const override { return authenticated_; }
    const Player& localPlayer() const override { return player_; }
    void Poll() override;

    // Answers every request made so far; their callbacks run on the next Poll.
    void Answer(bool signedIn);
    std::size_t requests() const { return requests_; }
    std::size_t waiting() const { return waiting_.size(); }

  private:
    Player player_{"fake", "Fake Player"};
    std::vector<AuthCallback> waiting_;
    std::vector<std::pair<AuthCallback, bool>> answering_;
    std::size_t requests_ = 0;
    bool authenticated_ = false;
};

}  // namespace services::game_services
