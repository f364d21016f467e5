#pragma once
#include <vector>

#include "services/game_services/game_services.h"

namespace services::game_services {

// Desktop stand-in for the phone's game services: there is no account to reach, so sign-in
// always succeeds as one local player, a frame later, unless told to fail.
class DesktopGameServices final : public GameServices {
  public:
    explicit DesktopGameServices(Player player = {"local", "Player"});

    void Authenticate(AuthCallback done) override;
    bool authenticated() const override { return authenticated_; }
    const Player& localPlayer() const override { return player_; }
    void Poll() override;

    // While set, sign-in attempts fail (as with no network or a refused account).
    void SetFailSignIn(bool fail) { failSignIn_ = fail; }

  private:
    Player player_;
    std::vector<AuthCallback> waiting_;
    bool authenticated_ = false;
    bool failSignIn_ = false;
};

}  // namespace services::game_services
