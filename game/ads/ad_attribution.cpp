/*
 * Passes ad events to the attribution SDK found through the dispatch provider, each with the same
 * fixed currency entry.
 */
#include "game/ads/ad_attribution.h"

#include <exception>
#include <string>

#include "engine/core/log.h"
#include "services/attribution/attribution_sdk.h"
#include "services/dispatch/provider.h"

namespace game::ads {

void SendAdAttribution(const char* event) {
    auto* attribution = services::dispatch::Provider<services::attribution::AttributionSdk>::Get();
    // With no SDK registered the event is dropped, not queued.
    if (!attribution) return;
    try {
        attribution->SendEvent(event, {{"af_currency", "USD"}});
    } catch (const std::exception& e) {
        engine::core::Log(std::string("AppflyersError: ") + e.what());
    }
}

}  // namespace game::ads
