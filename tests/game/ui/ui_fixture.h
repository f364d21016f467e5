#pragma once
#include <algorithm>
#include <string>
#include <string_view>

#include "game/sound/clip_names.h"
#include "game/sound/sound_manager.h"
#include "game/ui/ui_prefabs.h"
#include "tests/game/frame/frame_fixture.h"

namespace testing_support {

// A game scene start for interface tests: fresh save and store, the interface templates, and
// a sound manager that reports every sound event it is asked for (sound is off in a fresh
// store, and in debug mode the manager logs each refused play by clip name).
class UiGameTest : public FrameTest {
  protected:
    void SetUp() override {
        FrameTest::SetUp();
        game::ui::UiPrefabs::RegisterTemplates();
        world().CreateObject("SoundManager")->AddBehaviour<game::sound::SoundManager>()->debugLevel = true;
    }
    void TearDown() override { FrameTest::TearDown(); }
    // How many times the sound event of this clip was raised.
    int Sounds(std::string_view clip) const {
        return static_cast<int>(std::count_if(logs.begin(), logs.end(), [clip](const std::string& line) {
            return line.find("Is Sound Off : ") != std::string::npos && line.ends_with(clip);
        }));
    }
};

}  // namespace testing_support
