#include "content/scenes/scene_table.h"

#include <functional>
#include <utility>

#include "content/scenes/game_scene.h"
#include "content/scenes/loading_scene.h"
#include "content/scenes/menu_scene.h"
#include "content/scenes/showcase_scene.h"
#include "content/scenes/splash_scene.h"
#include "content/scenes/ui_demo_scene.h"
#include "content/scenes/test_course_scene.h"
#include "game/frame/constants.h"
#include "engine/scene/world.h"
#include "game/ui/ui_prefabs.h"

namespace content::scenes {

void RegisterScenes(engine::scene::World& world) {
    // One row per scene: its name and the function that assembles it.
    const std::pair<std::string_view, void (*)(engine::scene::World&)> table[] = {
        {kFirstScene, &BuildSplashScene},
        {game::frame::Constants::MenuScene, &BuildMenuScene},
        {game::frame::Constants::LoadingScene, &BuildLoadingScene},
        {game::frame::Constants::GameScene, &BuildGameScene},
        {kShowcaseScene, &BuildShowcaseScene},
        {kUiDemoScene, &BuildUiDemoScene},
        {kTestCourseScene, &BuildTestCourseScene},
    };
    for (const auto& [name, build] : table) world.RegisterScene(std::string(name), build);
    game::ui::UiPrefabs::RegisterTemplates();
}

}  // namespace content::scenes
