/*
 * Initialises the attribution SDK with this object as conversion listener, then starts it; without
 * an SDK it does nothing.
 */
#include "game/analytics/appflyer_manager.h"

#include "services/dispatch/provider.h"

namespace game::analytics {

void AppflyerManager::Start() {
    auto* sdk = services::dispatch::Provider<services::attribution::AttributionSdk>::Get();
    if (!sdk) return;
    sdk->InitSdk(Key, "", this);
    sdk->StartSdk();
}

}  // namespace game::analytics
