#include "services/game_services/desktop_game_services.h"

#include "engine/core/log.h"

namespace services::game_services {

DesktopGameServices::DesktopGameServices(Player player) : player_(std::move(player)) {}

void DesktopGameServices::Authenticate(AuthCallback done) {
    waiting_.push_back(std::move(done));
}

void DesktopGameServices::Poll() {
    if (waiting_.empty()) return;
    std::vector<AuthCallback> answering;
    answering.swap(waiting_);
    // The outcome is decided when answering, as a real service decides after its round trip.
    authenticated_ = !failSignIn_;
    engine::core::Log(authenticated_ ? "[GameServices] - signed in as " + player_.name
                                     : std::string("[GameServices] - sign-in failed"));
    for (auto& callback : answering)
        if (callback) callback(authenticated_);
}

}  // namespace services::game_services
