/*
 * Takes a snapshot of the ad state as ordered JSON, with keys in the order the code writes them.
 * AdsDump starts from the ad manager and gives up without one; it then adds the capping state, the
 * overlay on screen, the banner, and the parts built by AppOpenDump and BackfillDump. Objects are
 * looked up through Existing(), and one that is absent leaves its keys out, so a missing key means
 * "not there" and false means "there, but no".
 */
#include "app/ads_dump.h"

#include "engine/platform/engine.h"
#include "engine/prefs/store.h"
#include "engine/scene/world.h"
#include "game/ads/ads_app_open_ads.h"
#include "game/ads/ads_back_fill_admob.h"
#include "game/ads/ads_capping.h"
#include "game/ads/ads_inter_open_ads.h"
#include "game/ads/ads_manager.h"
#include "services/ads/ad_overlay.h"

namespace app {

namespace {

// Interstitial leaves the switch and shares the final return, so a value outside the enum also
// reads as "interstitial".
const char* KindName(services::ads::AdOverlay::Kind kind) {
    switch (kind) {
        case services::ads::AdOverlay::Kind::Rewarded:
            return "rewarded";
        case services::ads::AdOverlay::Kind::AppOpen:
            return "app_open";
        case services::ads::AdOverlay::Kind::Interstitial:
            break;
    }
    return "interstitial";
}

// The second network's app-open ad and the mediation interstitial used as one.
nlohmann::ordered_json AppOpenDump() {
    nlohmann::ordered_json out;
    // These two keys need no ad object: one is a static check, the other a stored number that
    // reads 0 before it is first written. They appear even when both objects below are absent.
    out["can_open"] = game::ads::AdsAppOpenAds::IsCanOpen();
    out["session"] = engine::prefs::Store::Get().GetInt(game::ads::AdsAppOpenAds::kOpenSessionKey, 0);
    if (auto* a = game::ads::AdsAppOpenAds::Existing()) {
        out["off"] = a->IsOff;
        out["loaded"] = a->ad != nullptr;
        out["available"] = a->IsAdAvailable();
        out["showing"] = a->isShowingAd;
        out["capping"] = a->isCapping();
        out["capping_seconds"] = a->CappingTime;
        out["after_fullscreen"] = a->isApplovinShow();
    }
    if (auto* i = game::ads::AdsInterOpenAds::Existing()) {
        nlohmann::ordered_json inter;
        inter["off"] = i->IsOff;
        inter["start_game_done"] = i->isShowInStartGame();
        inter["capping"] = i->isCapping();
        inter["capping_seconds"] = i->CappingTime;
        inter["after_fullscreen"] = i->isApplovinShow();
        out["inter"] = inter;
    }
    return out;
}

nlohmann::ordered_json BackfillDump(const game::ads::AdsBackFillAdmob& b) {
    using Tier = game::ads::AdsBackFillAdmob::Tier;
    nlohmann::ordered_json out;
    out["off"] = b.IsOff;
    // Each tier becomes a nested object, for example "high": {"interstitial_ready": true,
    // "rewarded_ready": false}. The braces turn into an object, not an array, because every inner
    // pair starts with a string.
    for (const auto& [name, tier] : {std::pair{"high", Tier::High}, std::pair{"medium", Tier::Medium},
                                     std::pair{"allprice", Tier::AllPrice}})
        out[name] = {{"interstitial_ready", b.InterstitialLoaded(tier)},
                     {"rewarded_ready", b.RewardedLoaded(tier)}};
    return out;
}

}  // namespace

services::ads::AdOverlay* AdOnScreen(engine::scene::World& world) {
    // The networks draw their full-screen ads on overlays of their own; one is on screen at most.
    for (auto* overlay : world.FindObjectsOfType<services::ads::AdOverlay>())
        if (overlay->visible()) return overlay;
    return nullptr;
}

std::optional<nlohmann::ordered_json> AdsDump(engine::scene::World& world) {
    game::ads::AdsManager* manager = game::ads::AdsManager::Existing();
    if (!manager) return std::nullopt;
    nlohmann::ordered_json out;
    out["off"] = manager->IsOff;
    out["interstitial_ready"] = manager->IsInterAvailable();
    out["rewarded_ready"] = manager->IsVideoAvailable();
    out["can_show_inter"] = game::ads::AdsCapping::IsCanShowInter;
    // can_show_inter is static and is written regardless; the interval belongs to the object and
    // is left out without it.
    if (auto* capping = game::ads::AdsCapping::Existing()) out["capping_seconds"] = capping->Time;
    out["showing"] = manager->isAdsShowing();
    if (services::ads::AdOverlay* ad = AdOnScreen(world)) {
        nlohmann::ordered_json screen;
        screen["kind"] = KindName(ad->kind());
        screen["can_close"] = ad->CanClose();
        screen["seconds_left"] = ad->SecondsLeft();
        screen["watched"] = ad->watched();
        out["on_screen"] = screen;
    } else {
        // Written as null instead of being left out, so a reader can tell "no ad on screen" from
        // "no ads section".
        out["on_screen"] = nullptr;
    }
    engine::scene::Object* banner = world.Find("AdBanner");
    out["banner"] = banner != nullptr;
    if (engine::platform::Engine::Exists()) out["background"] = engine::platform::Engine::Get().paused();
    out["app_open"] = AppOpenDump();
    if (auto* backfill = game::ads::AdsBackFillAdmob::Existing()) out["backfill"] = BackfillDump(*backfill);
    return out;
}

}  // namespace app
