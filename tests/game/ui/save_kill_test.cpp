#include <gtest/gtest.h>

#include <functional>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

#include "engine/prefs/fault_vfs.h"
#include "game/frame/game_manager.h"
#include "game/frame/game_models.h"
#include "game/progression/star_models.h"
#include "game/sound/sound_settings.h"
#include "game/ui/popup_win.h"
#include "game/ui/ui_gold.h"
#include "game/ui/ui_heart.h"
#include "tests/game/ui/loop_fixture.h"

namespace {

using engine::prefs::FaultVfs;
using game::frame::GameModels;
using game::frame::ZarnSave;
using game::progression::StarModels;
using game::progression::StarRules;
namespace gui = game::ui;

// The process is ended at each write to the store's files in turn, in the middle of a flow
// that changes several stored values; a fresh start must then find all of the flow or none.
class SaveKillTest : public testing_support::LoopTest {
  protected:
    void SetUp() override {
        LoopTest::SetUp();
        ASSERT_TRUE(FaultVfs::Install());
        FaultVfs::Reset();
        options_.vfs = std::string(FaultVfs::kName);
        // No checkpoint thread: a forked child has none, and it must not wait for one.
        options_.backgroundCheckpoints = false;
        Reopen();
    }
    void TearDown() override {
        FaultVfs::Reset();
        LoopTest::TearDown();
    }
    void Reopen() {
        ASSERT_TRUE(prefs().Open(dir_.path() / "prefs.db", options_));
        ZarnSave::ZarnConfig = {};
        ZarnSave::LoadZarnConfig();
    }
    // Runs `flow` in a child ended at its n-th write; true when the flow ran to its end first.
    bool RunKilledAt(int n, const std::function<void()>& flow) {
        const pid_t child = fork();
        if (child == 0) {
            FaultVfs::writes = 0;
            FaultVfs::exitOnWrite = n;
            flow();
            _exit(0);
        }
        int status = 0;
        waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status));
        EXPECT_TRUE(WEXITSTATUS(status) == 0 || WEXITSTATUS(status) == FaultVfs::kExitCode)
            << WEXITSTATUS(status);
        Reopen();
        return WEXITSTATUS(status) == 0;
    }

    engine::prefs::Store::Options options_;
};

TEST_F(SaveKillTest, AWinIsStoredWholeOrNotAtAll) {
    Progress(10, 10);
    game::sound::SoundSettings::SetSound(false);
    const std::string before = prefs().GetString(ZarnSave::kConfigKey);
    const int money = GameModels::GetData().Money;
    int killedPoints = 0;
    for (int n = 1; n < 200; ++n) {
        prefs().SetString(ZarnSave::kConfigKey, before);
        prefs().DeleteKey(StarModels::kKey);
        Reopen();
        const bool finished = RunKilledAt(n, [this] {
            Build([](engine::scene::Object* canvas) { gui::LoopPrefabs::Win(canvas); });
            {
                engine::scene::World::BuildScope scope(world());
                auto* manager = world().CreateObject("GameManager")->AddBehaviour<game::frame::GameManager>();
                manager->TotalTime = 75;
                manager->NumberDie = 2;
                world().CreateObject("UI_Gold")->AddBehaviour<gui::UI_Gold>();
            }
            gui::UI_Gold::Instance()->SetTotalGoldClaim(250);
            // 75 s within a par of 80, two deaths: the win's star and the par's.
            const auto par =
                gui::PopupWin::Instance()->AskPar.Subscribe([](const std::string&, int& p) { p = 80; });
            gui::PopupWin::Instance()->Show();
        });
        const auto& data = GameModels::GetData();
        // The stars are part of the win.
        const int stars = StarModels::Get("Level_10").Stars;
        const bool none =
            data.MaxLevel == 10 && data.Money == money && !GameModels::GetLeaderboard(10) && stars == 0;
        const bool all = data.MaxLevel == 11 && data.Money == money + 250 && GameModels::GetLeaderboard(10) &&
                         stars == (StarRules::kFinished | StarRules::kWithinPar);
        EXPECT_TRUE(none || all) << "killed at write " << n << ": MaxLevel " << data.MaxLevel << ", gold "
                                 << data.Money << ", stars " << stars;
        if (finished) {
            EXPECT_TRUE(all);
            break;
        }
        ++killedPoints;
    }
    EXPECT_GT(killedPoints, 0) << "the win wrote nothing the kill could cut";
}

TEST_F(SaveKillTest, AKilledFirstStartStartsOverCleanly) {
    int killedPoints = 0;
    for (int n = 1; n < 200; ++n) {
        prefs().DeleteAll();
        Reopen();
        const bool finished = RunKilledAt(n, [] { ZarnSave::Init(); });
        ZarnSave::ZarnConfig = {};
        ZarnSave::Init();
        EXPECT_EQ(GameModels::GetData().MaxLevel, 1) << "killed at write " << n;
        EXPECT_EQ(GameModels::GetCurrentLevel(), 1) << "killed at write " << n;
        if (finished) break;
        ++killedPoints;
    }
    EXPECT_GT(killedPoints, 0);
}

}  // namespace
