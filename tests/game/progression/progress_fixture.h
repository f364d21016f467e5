#pragma once
#include <string>

#include "content/scenes/scene_wiring.h"
#include "engine/core/signal.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/base/timer_utils.h"
#include "game/progression/first_run.h"
#include "game/progression/progress_prefabs.h"
#include "game/save/game_models.h"
#include "game/save/zarn_save.h"
#include "game/ui/ui_prefabs.h"
#include "tests/game/ui/ui_fixture.h"

namespace testing_support {

// The menu's progression popups in a test scene over a fresh store after a first start.
// Each Visit builds the menu's popup canvas anew in a fresh scene, as entering the menu does.
class ProgressTest : public UiGameTest {
  protected:
    void SetUp() override {
        UiGameTest::SetUp();
        world().RegisterScene("LoadingScene", [](engine::scene::World&) {});
        game::progression::FirstRun::Init();
        game::progression::ProgressPrefabs::RegisterTemplates();
    }

    // A fresh scene (a new menu visit) holding what `build` places on a popup canvas, wired
    // as the menu wires its progression screens.
    template <class F>
    void Visit(F build) {
        wiring.Clear();
        world().LoadSceneNow("Other");
        world().LoadSceneNow("Test");
        engine::scene::World::BuildScope scope(world());
        world().CreateObject("SoundManager")->AddBehaviour<game::sound::SoundManager>()->debugLevel = true;
        canvas = game::ui::UiPrefabs::Canvas(world(), "Popups", 10);
        game::ui::UiPrefabs::PanelGold(canvas);
        build(canvas);
        content::scenes::WireProgressScreens(world(), wiring);
    }

    engine::scene::Object& At(const std::string& path) {
        engine::scene::Transform* t = canvas->transform().Find(path);
        EXPECT_NE(t, nullptr) << path;
        return t->object();
    }
    std::string TextAt(const std::string& path) { return At(path).GetBehaviour<engine::ui::Text>()->text; }
    std::string SpriteAt(const std::string& path) {
        return At(path).GetBehaviour<engine::ui::Image>()->sprite;
    }
    bool ShownAt(const std::string& path) { return At(path).activeInHierarchy(); }
    void TapAt(const std::string& path) { At(path).GetBehaviour<engine::ui::Button>()->Tap(); }
    float ScaleAt(const std::string& path) { return At(path).transform().localScale().x; }

    static void Today(int y, unsigned m, unsigned d) {
        const game::frame::TimerUtils::Date date{std::chrono::year{y}, std::chrono::month{m},
                                                 std::chrono::day{d}};
        game::frame::TimerUtils::SetToday([date] { return date; });
    }
    // The save as if `maxLevel` were open and `current` were next.
    static void Progress(int maxLevel, int current) {
        game::frame::GameModels::GetData().MaxLevel = maxLevel;
        game::frame::ZarnSave::SaveZarnConfig();
        game::frame::GameModels::SetCurrentLevel(current);
    }

    engine::scene::Object* canvas = nullptr;
    engine::core::Connections wiring;
};

}  // namespace testing_support
