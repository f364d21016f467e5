#include "content/scenes/game_scene.h"

#include <glm/glm.hpp>

#include "content/scenes/course_screens.h"
#include "content/scenes/fight_hud.h"
#include "content/scenes/player_rig.h"
#include "content/scenes/scene_kit.h"
#include "content/scenes/scene_wiring.h"
#include "engine/scene/world.h"
#include "game/sound/add_sound_manager.h"
#include "game/frame/game_handle.h"
#include "game/frame/game_manager.h"
#include "game/ui/ui_prefabs.h"

namespace content::scenes {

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
    BuildFightHud(canvas);
    engine::scene::Object* popups = UiPrefabs::Canvas(world, "Popups", 10);
    UiPrefabs::Tutorial(popups);
    AddCourseScreens(world, canvas, popups);
    UiPrefabs::CollectEffect(popups, nullptr);
    UiPrefabs::Confirm(popups);
    WireGameScene(world);
}

}  // namespace content::scenes
