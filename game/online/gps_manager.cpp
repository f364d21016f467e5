/*
 * Passes a sign-in request to the platform's game services and runs the caller's callback only on
 * success; when there are no services it logs that and drops the callback.
 */
#include "game/online/gps_manager.h"

#include "engine/core/log.h"
#include "engine/scene/handle.h"
#include "services/game_services/game_services.h"

namespace game::online {

void GPSManager::Authenticate(std::function<void()> callback) {
    auto* services = services::game_services::GameServices::Current();
    if (!services) {
        engine::core::Log("[GPSManager.class] - no game services");
        return;
    }
    services->Authenticate(
        [self = engine::scene::Handle<GPSManager>(this), callback = std::move(callback)](bool ok) {
            if (ok && self && callback) callback();
        });
}

}  // namespace game::online
