#include "content/scenes/splash_scene.h"

#include <glm/glm.hpp>

#include "content/scenes/scene_kit.h"
#include "content/scenes/scene_wiring.h"
#include "content/scenes/service_object.h"
#include "content/scenes/title_card.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "game/ads/ads_inter_open_ads.h"
#include "game/base/launch_options.h"
#include "game/flow/game_handle.h"
#include "game/flow/splash_manager.h"
#include "game/flow/zarn_execute.h"
#include "game/progression/first_run.h"
#include "game/sound/add_sound_manager.h"

namespace content::scenes {

void BuildSplashScene(engine::scene::World& world) {
    // The run-wide object: kept across every later scene load.
    engine::scene::Object* zarn = world.CreateObject("ZarnExecute");
    zarn->AddBehaviour<game::frame::ZarnExecute>();
    // Challenge one counts continuous play: the seconds of the whole run of the app, read in
    // the menu and at every win.
    zarn->AddBehaviour<game::frame::GameHandle>();
    AddServiceComponents(world, *zarn);

    const TitleCard card = BuildTitleCard(world, "");

    const auto& launch = game::frame::LaunchOptions::Get();
    auto* splash = world.CreateObject("SplashManager")->AddBehaviour<game::frame::SplashManager>();
    splash->IsTest = launch.devReset;
    splash->IsTestFull = launch.devFull;
    splash->Level = launch.devLevel;
    // The save knows no catalogue: the first start's grants of the starter skin and pet, and
    // the check of the equipped ids, come from the progression's.
    splash->Catalogues = game::progression::FirstRun::Catalogues();
    splash->ProgressBar = card.bar;
    // NOTE: the start of a game is this hand-over, so the very first start of the app shows
    // nothing here (the app-open logic waits for the second start).
    AddSceneWiring(world) += splash->HandedOver.Subscribe([] {
        if (auto* openAds = game::ads::AdsInterOpenAds::Existing()) openAds->ShowInStartGame();
    });

    AddPools(world);
    game::sound::AddSoundManager(world);
}

}  // namespace content::scenes
