/*
 * Assembles the ad, analytics and attribution components on one object and fills them from
 * ServiceAuthoring. A guard on AdsManager makes repeated calls harmless to an object set already
 * in place, and the order of the additions follows who reports to or listens to whom. The authored
 * values are read during the call, so they have to be filled in beforehand.
 */
#include "content/scenes/service_object.h"

#include "engine/scene/world.h"
#include "game/ads/ads_app_open_ads.h"
#include "game/ads/ads_back_fill_admob.h"
#include "game/ads/ads_capping.h"
#include "game/ads/ads_inter_content.h"
#include "game/ads/ads_inter_open_ads.h"
#include "game/ads/ads_manager.h"
#include "game/ads/ads_show.h"
#include "game/analytics/appflyer_manager.h"
#include "game/analytics/firebase_execute.h"

namespace content::scenes {

bool AddServiceComponents(engine::scene::World& world, engine::scene::Object& object) {
    // AdsManager stands for the whole set, and the search includes inactive objects, so a disabled
    // manager still counts as present.
    if (world.FindObjectOfType<game::ads::AdsManager>(true)) return false;
    const ServiceAuthoring& authoring = ServiceAuthoring::Get();
    // Stays open until the function returns, so every component is both added and given its fields
    // inside the same build scope.
    engine::scene::World::BuildScope scope(world);
    engine::scene::Object* holder = &object;

    // Analytics first: the ad components report through it from their first notification.
    holder->AddBehaviour<game::analytics::FirebaseExecute>();
    holder->AddBehaviour<game::analytics::AppflyerManager>()->Key = authoring.attributionKey;

    auto* capping = holder->AddBehaviour<game::ads::AdsCapping>();
    // Pacing is 30 seconds unless the authoring replaced the default.
    capping->Time = authoring.cappingSeconds;
    holder->AddBehaviour<game::ads::AdsShow>()->Type = game::ads::AdsShowType::Direct;
    holder->AddBehaviour<game::ads::AdsInterContent>();

    // The main manager takes one unit for each format: interstitial, rewarded and banner.
    auto* ads = holder->AddBehaviour<game::ads::AdsManager>();
    ads->IsOff = authoring.ads.isOff;
    ads->AdInterId = authoring.ads.interstitialUnit;
    ads->AdRewardId = authoring.ads.rewardedUnit;
    ads->AdBannerId = authoring.ads.bannerUnit;
    ads->SdkKey = authoring.ads.sdkKey;

    // The second network and the app-open ads listen to the manager, so they come after it.
    auto* backfill = holder->AddBehaviour<game::ads::AdsBackFillAdmob>();
    backfill->IsOff = authoring.ads.backfillIsOff;
    // Interstitial and rewarded ads each get three units here, a plain, a medium and an all-price
    // one, and there is no banner unit.
    backfill->InterId = authoring.ads.backfillInterUnit;
    backfill->InterMediumId = authoring.ads.backfillInterMediumUnit;
    backfill->InterAllPriceId = authoring.ads.backfillInterAllPriceUnit;
    backfill->RewardId = authoring.ads.backfillRewardedUnit;
    backfill->RewardMediumId = authoring.ads.backfillRewardedMediumUnit;
    backfill->RewardAllPriceId = authoring.ads.backfillRewardedAllPriceUnit;
    backfill->TestDeviceIds = authoring.ads.testDevices;
    auto* appOpen = holder->AddBehaviour<game::ads::AdsAppOpenAds>();
    appOpen->IsOff = authoring.ads.appOpenIsOff;
    // App-open ads have their own capping time, separate from the one given to AdsCapping above.
    appOpen->CappingTime = authoring.ads.appOpenCappingSeconds;
    appOpen->AdUnitId = authoring.ads.appOpenUnit;
    // Gets only an off switch and a capping time; no ad unit is assigned to it here.
    auto* interOpen = holder->AddBehaviour<game::ads::AdsInterOpenAds>();
    interOpen->IsOff = authoring.ads.interOpenIsOff;
    interOpen->CappingTime = authoring.ads.interOpenCappingSeconds;
    // Tells the caller that this call added the components, as opposed to finding them already
    // there.
    return true;
}

}  // namespace content::scenes
