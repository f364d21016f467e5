#include "content/scenes/menu_scene.h"

#include <string>
#include <utility>

#include <glm/glm.hpp>

#include "content/scenes/scene_kit.h"
#include "engine/scene/handle.h"
#include "engine/scene/world.h"
#include "game/sound/add_sound_manager.h"
#include "game/frame/constants.h"
#include "game/frame/game_hooks.h"
#include "game/frame/game_manager.h"
#include "game/frame/game_models.h"
#include "game/frame/menu_manager.h"
#include "game/ui/ui_prefabs.h"

namespace content::scenes {

namespace {

// The start button's road: placement, a numbered course, the highest unlocked one.
void StartHighestCourse() {
    using game::frame::GameManager;
    game::frame::GameHooks::Call(game::frame::GameHooks::Get().adsShowButtonStart);
    GameManager::GameType = game::frame::GameEnum::GameType::Parkour;
    game::frame::GameModels::SetCurrentLevel(game::frame::GameModels::GetData().MaxLevel);
    engine::scene::World::Get().LoadScene(game::frame::Constants::LoadingScene);
}

}  // namespace

void BuildMenuScene(engine::scene::World& world) {
    AddCamera(world, {0.0f, 3.0f, -11.0f}, {0.0f, 0.5f, 0.0f}, {0.55f, 0.78f, 0.98f, 1.0f});

    // A floating grass island under the menu.
    AddBlock(world, "Island", {0.0f, -1.0f, 0.0f}, {12.0f, 1.0f, 4.0f}, {0.36f, 0.75f, 0.31f, 1.0f});
    AddBlock(world, "IslandDirt", {0.0f, -2.0f, 0.0f}, {10.0f, 1.0f, 3.0f}, {0.55f, 0.38f, 0.22f, 1.0f});

    auto* manager = world.CreateObject("MenuManager")->AddBehaviour<game::frame::MenuManager>();
    const engine::scene::Handle<game::frame::MenuManager> menu = manager;
    using Operation = void (game::frame::MenuManager::*)();
    const std::pair<const char*, Operation> buttons[] = {
        {"OnClickSetting", &game::frame::MenuManager::OnClickSetting},
        {"OnClickSkin", &game::frame::MenuManager::OnClickSkin},
        {"OnClickMap", &game::frame::MenuManager::OnClickMap},
        {"OnClickLeaderboard", &game::frame::MenuManager::OnClickLeaderboard},
        {"OnClickDailyReward", &game::frame::MenuManager::OnClickDailyReward},
        {"OnClickAnimal", &game::frame::MenuManager::OnClickAnimal},
        {"OnClickChallenges", &game::frame::MenuManager::OnClickChallenges},
    };
    const glm::vec4 colors[] = {{0.60f, 0.60f, 0.65f, 1}, {0.85f, 0.35f, 0.55f, 1}, {0.30f, 0.55f, 0.90f, 1},
                                {0.95f, 0.75f, 0.20f, 1}, {0.95f, 0.50f, 0.20f, 1}, {0.65f, 0.45f, 0.85f, 1},
                                {0.25f, 0.75f, 0.70f, 1}};
    float x = -4.5f;
    for (std::size_t i = 0; i < std::size(buttons); ++i, x += 1.5f) {
        const Operation operation = buttons[i].second;
        AddButton(world, buttons[i].first, {x, 0.0f, 0.0f}, {1.0f, 1.0f, 1.0f}, colors[i], [menu, operation] {
            if (game::frame::MenuManager* m = menu.Get()) (m->*operation)();
        });
    }
    AddButton(world, "UI_ButtonStart", {0.0f, 2.0f, 0.0f}, {3.0f, 1.2f, 1.0f}, {0.30f, 0.85f, 0.30f, 1.0f},
              &StartHighestCourse);

    AddPools(world);
    game::sound::AddSoundManager(world);

    // The stored gold, top-right, where granted coins fly; the message box above all.
    using game::ui::UiPrefabs;
    engine::scene::Object* canvas = UiPrefabs::Canvas(world, "Canvas", 0);
    UiPrefabs::PanelGold(canvas);
    engine::scene::Object* popups = UiPrefabs::Canvas(world, "Popups", 10);
    UiPrefabs::CollectEffect(popups, &canvas->transform().Find("UI_PanelGold/Coin")->object());
    UiPrefabs::Confirm(popups);
}

}  // namespace content::scenes
