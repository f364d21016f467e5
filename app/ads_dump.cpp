#include "app/ads_dump.h"

#include "engine/scene/world.h"
#include "game/ads/ads_capping.h"
#include "game/ads/ads_manager.h"
#include "services/ads/ad_overlay.h"

namespace app {

services::ads::AdOverlay* AdOnScreen(engine::scene::World& world) {
    auto* overlay = world.FindObjectOfType<services::ads::AdOverlay>();
    return overlay && overlay->visible() ? overlay : nullptr;
}

std::optional<nlohmann::ordered_json> AdsDump(engine::scene::World& world) {
    game::ads::AdsManager* manager = game::ads::AdsManager::Existing();
    if (!manager) return std::nullopt;
    nlohmann::ordered_json out;
    out["off"] = manager->IsOff;
    out["interstitial_ready"] = manager->IsInterAvailable();
    out["rewarded_ready"] = manager->IsVideoAvailable();
    out["can_show_inter"] = game::ads::AdsCapping::IsCanShowInter;
    if (auto* capping = game::ads::AdsCapping::Existing()) out["capping_seconds"] = capping->Time;
    out["showing"] = manager->isAdsShowing();
    if (services::ads::AdOverlay* ad = AdOnScreen(world)) {
        nlohmann::ordered_json screen;
        screen["kind"] = ad->kind() == services::ads::AdOverlay::Kind::Rewarded ? "rewarded" : "interstitial";
        screen["can_close"] = ad->CanClose();
        screen["seconds_left"] = ad->SecondsLeft();
        screen["watched"] = ad->watched();
        out["on_screen"] = screen;
    } else {
        out["on_screen"] = nullptr;
    }
    engine::scene::Object* banner = world.Find("AdBanner");
    out["banner"] = banner != nullptr;
    return out;
}

}  // namespace app
