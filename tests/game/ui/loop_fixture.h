#pragma once
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "content/scenes/scene_wiring.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/flow/course_end.h"
#include "game/level/level_events.h"
#include "game/progression/challenge_callback.h"
#include "game/progression/first_run.h"
#include "game/save/game_models.h"
#include "game/ui/ad_requests.h"
#include "game/ui/loop_prefabs.h"
#include "game/ui/popup_died.h"
#include "game/ui/popup_pause.h"
#include "game/ui/popup_rate.h"
#include "game/ui/popup_reborn.h"
#include "game/ui/popup_reward_start.h"
#include "game/ui/popup_win.h"
#include "game/ui/setting_callback.h"
#include "game/ui/setting_control.h"
#include "tests/game/ui/ui_fixture.h"

namespace testing_support {

// A course's screens in a test scene, with every event they raise to the ads, analytics and player
// recorded. Rewarded requests are kept until the test grants them (as the ad network would
// when an ad is watched to its end).
class LoopTest : public UiGameTest {
  protected:
    void SetUp() override {
        UiGameTest::SetUp();
        world().RegisterScene("LoadingScene", [](engine::scene::World&) {});
        world().RegisterScene("MenuScene", [](engine::scene::World&) {});
        game::progression::FirstRun::Init();
    }

    // Builds the pieces `build` asks for on a fresh popup canvas, records their events, and
    // wires the course's end as the game scene does (WireCourseEnd), over the items' events
    // and the challenges' hub.
    template <class F>
    void Build(F build) {
        {
            engine::scene::World::BuildScope scope(world());
            build(game::ui::UiPrefabs::Canvas(world(), "Popups", 10));
            // The items' events reach the run as the game scene wires them.
            if (!game::level::LevelEvents::Existing())
                content::scenes::WireLevel(
                    *world().CreateObject("LevelEvents")->AddBehaviour<game::level::LevelEvents>(),
                    levelWiring);
            if (!game::frame::CourseEnd::Existing())
                world().CreateObject("CourseEnd")->AddBehaviour<game::frame::CourseEnd>();
            if (!game::progression::ChallengeCallback::Existing())
                world()
                    .CreateObject("ChallengeCallback")
                    ->AddBehaviour<game::progression::ChallengeCallback>();
        }
        Record();
        endWiring.Clear();
        content::scenes::WireCourseEnd(world(), *game::frame::CourseEnd::Existing(), endWiring);
    }
    // The player reaches the finish: the course is won and its end screens follow.
    static void Finish() {
        game::level::LevelEvents* level = game::level::LevelEvents::Existing();
        level->Won.Raise();
        level->Finished.Raise();
    }
    // Records the events of every screen in the scene (again from scratch).
    void Record() {
        namespace gui = game::ui;
        hooks.Clear();
        auto ads = [this](gui::AdRequests& a) {
            hooks += a.RewardVideo.Subscribe([this](int id, std::function<void(int)> granted) {
                calls.push_back("reward " + std::to_string(id));
                rewards.push_back(std::move(granted));
            });
            hooks += a.Inter.Subscribe([this](gui::InterPlacement p) {
                calls.push_back(std::string("inter ") + gui::InterPlacementName(p));
            });
            hooks += a.AskRewardReady.Subscribe([this](bool& ready) { ready = rewardReady; });
        };
        auto note = [this](engine::core::Signal<>& event, const char* name) {
            hooks += event.Subscribe([this, n = std::string(name)] { calls.push_back(n); });
        };
        const auto& w = world();
        for (auto* win : w.FindObjectsOfType<gui::PopupWin>(true)) ads(win->Ads);
        for (auto* end : w.FindObjectsOfType<game::frame::CourseEnd>(true))
            hooks += end->Won.Subscribe([this](const game::frame::WinRun& run) {
                calls.push_back("win " + std::to_string(run.lives));
            });
        for (auto* hub : w.FindObjectsOfType<game::progression::ChallengeCallback>(true))
            note(hub->PopupWinCallback, "challenges");
        for (auto* died : w.FindObjectsOfType<gui::PopupDied>(true)) {
            ads(died->Ads);
            note(died->Shown, "number_die");
            note(died->RebornChosen, "reborn");
        }
        for (auto* reborn : w.FindObjectsOfType<gui::PopupReborn>(true)) {
            ads(reborn->Ads);
            note(reborn->Shown, "lose_funnel");
            note(reborn->Shown, "lose");
            note(reborn->RebornGranted, "reborn");
        }
        for (auto* rate : w.FindObjectsOfType<gui::PopupRate>(true)) {
            hooks += rate->FiveStarHeld.Subscribe([this](bool on) {
                rate5Star = on;
                calls.push_back(on ? "rate5star on" : "rate5star off");
            });
            note(rate->RatedFive, "rate_5");
            note(rate->RatedLess, "rate_small");
        }
        for (auto* pause : w.FindObjectsOfType<gui::PopupPause>(true)) ads(pause->Ads);
        for (auto* gift : w.FindObjectsOfType<gui::PopupRewardStart>(true)) ads(gift->Ads);
        for (auto* hub : w.FindObjectsOfType<gui::SettingCallback>(true)) {
            hooks += hub->CameraViewChanged.Subscribe(
                [this](int i) { calls.push_back("view " + std::to_string(i)); });
            hooks += hub->SensitivityChanged.Subscribe(
                [this](float r) { calls.push_back("sensitivity " + std::to_string(r)); });
            note(hub->ControlChanged, "controls");
        }
        for (auto* control : w.FindObjectsOfType<gui::SettingControl>(true)) {
            hooks +=
                control->JoyStickConfigShown.Subscribe([this](engine::scene::Object& panel, bool isCallback) {
                    panel.SetActive(true);
                    calls.push_back(std::string("joystick config ") + (isCallback ? "callback" : "plain"));
                });
            hooks += control->JoyStickConfigHidden.Subscribe(
                [](engine::scene::Object& panel) { panel.SetActive(false); });
        }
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
    bool Has(const std::string& call) const {
        return std::find(calls.begin(), calls.end(), call) != calls.end();
    }

    std::vector<std::string> calls;
    std::vector<std::function<void(int)>> rewards;
    bool rate5Star = false;
    bool rewardReady = true;  // a rewarded ad is loaded
    engine::core::Connections hooks;
    engine::core::Connections endWiring;
    engine::core::Connections levelWiring;
};

}  // namespace testing_support
