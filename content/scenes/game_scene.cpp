#include "content/scenes/game_scene.h"

#include <memory>

#include <glm/glm.hpp>

#include "content/scenes/course_screens.h"
#include "content/scenes/player_rig.h"
#include "content/scenes/scene_kit.h"
#include "content/scenes/scene_wiring.h"
#include "engine/scene/world.h"
#include "game/sound/add_sound_manager.h"
#include "game/frame/game_handle.h"
#include "game/frame/game_manager.h"
#include "engine/anim/standard_controller.h"
#include "engine/render/model_renderer.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/art/model_catalog.h"
#include "game/frame/zarn_save.h"
#include "game/level/ghost_race.h"
#include "game/ui/ui_prefabs.h"
#include "game/ui/ui_style.h"

namespace content::scenes {

namespace {

// The translucent figure of the best run, and the split under the HUD's top row.
void AddGhostRace(engine::scene::World& world, engine::scene::Object* canvas) {
    using S = game::ui::UiStyle;
    engine::scene::Object* root = world.CreateObject("GhostRace");
    auto* race = root->AddBehaviour<game::level::GhostRace>();
    engine::scene::Object* figure = world.CreateObject("GhostFigure", root);
    auto* model = figure->AddBehaviour<engine::render::ModelRenderer>();
    model->model = game::art::models::Character();
    int skin = 0;
    if (const auto& skins = game::frame::ZarnSave::ZarnConfig.SkinData) skin = skins->EquipId;
    auto look = std::make_shared<engine::render::Material>(*game::art::SkinMaterial(skin));
    look->color = glm::vec4(0.75f, 0.9f, 1.0f, 0.45f);
    look->blend = engine::render::BlendMode::Alpha;
    model->material = look;
    auto* anim = figure->AddBehaviour<engine::anim::Animator>();
    anim->controller = engine::anim::StandardController();
    figure->SetActive(false);
    race->Figure = figure;
    race->FigureAnim = anim;
    engine::scene::Object* split = S::Node(canvas, "UI_GhostSplit");
    S::Rect(split).Anchor({0.5f, 1.0f}).Pivot({0.5f, 1.0f}).Size({420.0f, 90.0f}).At({0.0f, -230.0f});
    race->TxtSplit = S::AddText(split, "", S::kHud);
    split->SetActive(false);
}

}  // namespace

void BuildGameScene(engine::scene::World& world) {
    // The player brings its cameras; a course moves it to its start.
    BuildPlayer(world, {0.0f, 0.0f, 0.0f}, 0.0f);
    AddPools(world);
    game::sound::AddSoundManager(world);
    world.CreateObject("GameHandle")->AddBehaviour<game::frame::GameHandle>();
    world.CreateObject("GameManager")->AddBehaviour<game::frame::GameManager>();

    // The course HUD over the view, and the message box above it.
    using game::ui::UiPrefabs;
    engine::scene::Object* canvas = UiPrefabs::Canvas(world, "Canvas", 0);
    UiPrefabs::Hud(canvas);
    UiPrefabs::TutorialTrigger(canvas, UiPrefabs::FirstCourseTips());
    UiPrefabs::FadeTutorialBegin(canvas);
    engine::scene::Object* popups = UiPrefabs::Canvas(world, "Popups", 10);
    UiPrefabs::Tutorial(popups);
    AddCourseScreens(world, canvas, popups);
    AddGhostRace(world, canvas);
    UiPrefabs::CollectEffect(popups, nullptr);
    UiPrefabs::Confirm(popups);
    WireGameScene(world);
}

}  // namespace content::scenes
