#include "content/scenes/splash_scene.h"

#include <glm/glm.hpp>

#include "content/scenes/fill_bar_visual.h"
#include "content/scenes/scene_kit.h"
#include "content/scenes/scene_wiring.h"
#include "content/scenes/service_object.h"
#include "engine/scene/world.h"
#include "game/ads/ads_inter_open_ads.h"
#include "game/sound/add_sound_manager.h"
#include "engine/ui/image.h"
#include "game/frame/launch_options.h"
#include "game/frame/splash_manager.h"
#include "game/frame/zarn_execute.h"

namespace content::scenes {

void BuildSplashScene(engine::scene::World& world) {
    AddCamera(world, {0.0f, 0.0f, -10.0f}, {0.0f, 0.0f, 0.0f}, {0.10f, 0.12f, 0.20f, 1.0f});

    // The run-wide object: kept across every later scene load.
    engine::scene::Object* zarn = world.CreateObject("ZarnExecute");
    zarn->AddBehaviour<game::frame::ZarnExecute>();
    AddServiceComponents(world, *zarn);

    // A title of three stacked blocks above the progress bar.
    AddBlock(world, "LogoGrass", {0.0f, 2.2f, 0.0f}, {3.0f, 0.6f, 1.0f}, {0.36f, 0.75f, 0.31f, 1.0f});
    AddBlock(world, "LogoDirt", {0.0f, 1.5f, 0.0f}, {3.0f, 0.8f, 1.0f}, {0.55f, 0.38f, 0.22f, 1.0f});
    AddBlock(world, "LogoStone", {0.0f, 0.8f, 0.0f}, {3.0f, 0.6f, 1.0f}, {0.50f, 0.50f, 0.52f, 1.0f});

    constexpr float kBarWidth = 8.0f;
    engine::scene::Object* bar = world.CreateObject("ProgressBar");
    auto* image = bar->AddBehaviour<engine::ui::Image>();
    image->color = {0.98f, 0.80f, 0.22f, 1.0f};
    image->fillAmount = 0.0f;
    AddBlock(world, "ProgressBack", {0.0f, -1.5f, 0.1f}, {kBarWidth + 0.2f, 0.6f, 0.2f}, {0.2f, 0.2f, 0.25f, 1.0f});
    engine::scene::Object* fill =
        AddBlock(world, "ProgressFill", {-kBarWidth * 0.5f, -1.5f, 0.0f}, {0.0f, 0.4f, 0.3f}, image->color);
    auto* mirror = fill->AddBehaviour<FillBarVisual>();
    mirror->source = image;
    mirror->fullWidth = kBarWidth;
    mirror->leftX = -kBarWidth * 0.5f;

    const auto& launch = game::frame::LaunchOptions::Get();
    auto* splash = world.CreateObject("SplashManager")->AddBehaviour<game::frame::SplashManager>();
    splash->IsTest = launch.devReset;
    splash->IsTestFull = launch.devFull;
    splash->Level = launch.devLevel;
    splash->ProgressBar = image;
    // NOTE: the start of a game is this hand-over, so the very first start of the app shows
    // nothing here (the app-open logic waits for the second start).
    AddSceneWiring(world) += splash->HandedOver.Subscribe([] {
        if (auto* openAds = game::ads::AdsInterOpenAds::Existing()) openAds->ShowInStartGame();
    });

    AddPools(world);
    game::sound::AddSoundManager(world);
}

}  // namespace content::scenes
