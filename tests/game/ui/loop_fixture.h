#pragma once
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/frame/game_models.h"
#include "game/ui/loop_prefabs.h"
#include "game/ui/loop_seams.h"
#include "tests/game/ui/ui_fixture.h"

namespace testing_support {

// A course's screens in a test scene, with every seam to the ads, analytics and player
// recorded. Rewarded requests are kept until the test grants them (as the ad network would
// when an ad is watched to its end).
class LoopTest : public UiGameTest {
protected:
    void SetUp() override {
        UiGameTest::SetUp();
        world().RegisterScene("LoadingScene", [](engine::scene::World&) {});
        world().RegisterScene("MenuScene", [](engine::scene::World&) {});
        game::frame::ZarnSave::Init();
        using game::ui::LoopSeams;
        LoopSeams::ShowRewardVideo = [this](int id, std::function<void(int)> granted) {
            calls.push_back("reward " + std::to_string(id));
            rewards.push_back(std::move(granted));
        };
        LoopSeams::ShowInter = [this](game::ui::InterPlacement p) {
            static const char* const names[] = {"PopupWin",     "PopupWinNext", "PopupWinMenu",
                                                "PopupDie",     "PopupDieMenu", "PopupReborn",
                                                "PopupPause",   "PopupStartReward"};
            calls.push_back(std::string("inter ") + names[static_cast<int>(p)]);
        };
        LoopSeams::SetRate5Star = [this](bool on) {
            rate5Star = on;
            calls.push_back(on ? "rate5star on" : "rate5star off");
        };
        LoopSeams::WinWithLives = [this](int lives) { calls.push_back("win " + std::to_string(lives)); };
        LoopSeams::NumberDie = [this] { calls.push_back("number_die"); };
        LoopSeams::PlayLoseLevelFunnel = [this] { calls.push_back("lose_funnel"); };
        LoopSeams::PlayLevelLose = [this] { calls.push_back("lose"); };
        LoopSeams::Rate5 = [this] { calls.push_back("rate_5"); };
        LoopSeams::RateSmall = [this] { calls.push_back("rate_small"); };
        LoopSeams::Reborn = [this] { calls.push_back("reborn"); };
        LoopSeams::UpdateCameraView = [this](int i) { calls.push_back("view " + std::to_string(i)); };
        LoopSeams::UpdateSensitivity = [this](float r) { calls.push_back("sensitivity " + std::to_string(r)); };
        LoopSeams::ApplyMoveControl = [this] { calls.push_back("controls"); };
        LoopSeams::ShowJoyStickConfig = [this](engine::scene::Object& panel, bool isCallback) {
            panel.SetActive(true);
            calls.push_back(std::string("joystick config ") + (isCallback ? "callback" : "plain"));
        };
        LoopSeams::HideJoyStickConfig = [](engine::scene::Object& panel) { panel.SetActive(false); };
        LoopSeams::PopupWinCallback = [this] { calls.push_back("challenges"); };
    }
    void TearDown() override {
        game::ui::LoopSeams::Reset();
        UiGameTest::TearDown();
    }

    // Builds the pieces `build` asks for on a fresh popup canvas.
    template <class F>
    void Build(F build) {
        engine::scene::World::BuildScope scope(world());
        build(game::ui::UiPrefabs::Canvas(world(), "Popups", 10));
    }
    // The text of the element at `path` (from the scene root object named `root`).
    std::string TextAt(const std::string& root, const std::string& path) {
        engine::scene::Transform* t = world().Find(root)->transform().Find(path);
        return t ? t->object().GetBehaviour<engine::ui::Text>()->text : "<none>";
    }
    void TapAt(const std::string& root, const std::string& path) {
        engine::scene::Transform* t = world().Find(root)->transform().Find(path);
        ASSERT_NE(t, nullptr) << path;
        t->object().GetBehaviour<engine::ui::Button>()->Tap();
    }
    // Grants the oldest pending rewarded request with `id`.
    void Grant(int id) {
        ASSERT_FALSE(rewards.empty());
        auto granted = rewards.front();
        rewards.erase(rewards.begin());
        granted(id);
    }
    std::string Scene() { return world().activeSceneName(); }
    // Sets the save as if `maxLevel` were open and `current` were being played.
    static void Progress(int maxLevel, int current) {
        game::frame::GameModels::GetData().MaxLevel = maxLevel;
        game::frame::ZarnSave::SaveZarnConfig();
        game::frame::GameModels::SetCurrentLevel(current);
    }
    bool Has(const std::string& call) const { return std::find(calls.begin(), calls.end(), call) != calls.end(); }

    std::vector<std::string> calls;
    std::vector<std::function<void(int)>> rewards;
    bool rate5Star = false;
};

}  // namespace testing_support
