#pragma once
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/scene/templates.h"
#include "game/base/game_context.h"
#include "game/base/launch_options.h"
#include "game/base/timer_utils.h"
#include "game/flow/game_manager.h"
#include "game/flow/zarn_execute.h"
#include "game/progression/popup_skin_watchs.h"
#include "game/save/key_bindings.h"
#include "game/save/zarn_save.h"
#include "tests/support/engine_fixture.h"

namespace testing_support {

// An engine with a fresh store and every process-wide value of the game at its start state,
// as in a new run of the app. Log lines are captured.
class FrameTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        ResetProcessState();
        previousSink_ = engine::core::SetLogSink([this](std::string_view line) { logs.emplace_back(line); });
    }
    void TearDown() override {
        engine::core::SetLogSink(previousSink_);
        EngineTest::TearDown();
        ResetProcessState();
    }
    static void ResetProcessState() {
        game::frame::ZarnSave::ZarnConfig = {};
        game::frame::ZarnExecute::IsInit = false;
        game::frame::GameManager::GameType = game::frame::GameEnum::GameType::Parkour;
        game::frame::GameContext::IsOpenSkin = false;
        game::frame::TimerUtils::SetToday({});
        game::frame::LaunchOptions::Get() = {};
        engine::scene::Templates::Clear();
        game::progression::PopupSkinWatchs::OfferedThisSession = false;
        game::frame::KeyBindings::Reload();
    }
    engine::prefs::Store& prefs() { return engine().prefs(); }

    std::vector<std::string> logs;

  private:
    engine::core::LogSink previousSink_;
};

}  // namespace testing_support
