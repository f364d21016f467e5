/*
 * Ties each scene name to the function that builds it and hands the whole table to the world. The
 * name check walks the same rows, so a scene added to the table is registered and recognised
 * together, and the two cannot drift apart. Registering the scenes also registers the interface
 * templates.
 */
#include "content/scenes/scene_table.h"

#include <functional>
#include <utility>

#include "content/scenes/game_scene.h"
#include "content/scenes/loading_scene.h"
#include "content/scenes/menu_scene.h"
#include "content/scenes/showcase_scene.h"
#include "content/scenes/splash_scene.h"
#include "content/scenes/test_course_scene.h"
#include "content/scenes/ui_demo_scene.h"
#include "engine/scene/world.h"
#include "game/base/constants.h"
#include "game/ui/ui_prefabs.h"

namespace content::scenes {

namespace {

// One row per scene: its name and the function that assembles it.
using SceneRow = std::pair<std::string_view, void (*)(engine::scene::World&)>;
const SceneRow kTable[] = {
    {kFirstScene, &BuildSplashScene},
    {game::frame::Constants::MenuScene, &BuildMenuScene},
    {game::frame::Constants::LoadingScene, &BuildLoadingScene},
    {game::frame::Constants::GameScene, &BuildGameScene},
    {kShowcaseScene, &BuildShowcaseScene},
    {kUiDemoScene, &BuildUiDemoScene},
    {kTestCourseScene, &BuildTestCourseScene},
};

}  // namespace

bool IsSceneName(std::string_view name) {
    for (const auto& row : kTable)
        if (row.first == name) return true;
    return false;
}

void RegisterScenes(engine::scene::World& world) {
    // The table holds views, while the world is given a std::string, so each name is copied here.
    for (const auto& [name, build] : kTable) world.RegisterScene(std::string(name), build);
    game::ui::UiPrefabs::RegisterTemplates();
}

}  // namespace content::scenes
