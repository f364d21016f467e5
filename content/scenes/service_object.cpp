#include "content/scenes/service_object.h"

#include "engine/scene/world.h"
#include "game/ads/ads_capping.h"
#include "game/ads/ads_inter_content.h"
#include "game/ads/ads_manager.h"
#include "game/ads/ads_show.h"
#include "game/analytics/appflyer_manager.h"
#include "game/analytics/firebase_execute.h"

namespace content::scenes {

bool AddServiceComponents(engine::scene::World& world, engine::scene::Object& object) {
    if (world.FindObjectOfType<game::ads::AdsManager>(true)) return false;
    const ServiceAuthoring& authoring = ServiceAuthoring::Get();
    engine::scene::World::BuildScope scope(world);
    engine::scene::Object* holder = &object;

    // Analytics first: the ad components report through it from their first notification.
    holder->AddBehaviour<game::analytics::FirebaseExecute>();
    holder->AddBehaviour<game::analytics::AppflyerManager>()->Key = authoring.attributionKey;

    auto* capping = holder->AddBehaviour<game::ads::AdsCapping>();
    capping->Time = authoring.cappingSeconds;
    holder->AddBehaviour<game::ads::AdsShow>()->Type = game::ads::AdsShowType::Direct;
    holder->AddBehaviour<game::ads::AdsInterContent>();

    auto* ads = holder->AddBehaviour<game::ads::AdsManager>();
    ads->IsOff = authoring.ads.isOff;
    ads->AdInterId = authoring.ads.interstitialUnit;
    ads->AdRewardId = authoring.ads.rewardedUnit;
    ads->AdBannerId = authoring.ads.bannerUnit;
    ads->SdkKey = authoring.ads.sdkKey;
    return true;
}

}  // namespace content::scenes
