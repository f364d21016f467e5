#include <gtest/gtest.h>

#include <functional>
#include <string>

#include <csignal>

#include <sys/wait.h>
#include <unistd.h>

#include "engine/prefs/fault_vfs.h"
#include "engine/scene/templates.h"
#include "game/flow/game_manager.h"
#include "game/progression/first_run.h"
#include "game/progression/popup_skin_watchs.h"
#include "game/progression/shop_prefabs.h"
#include "game/progression/star_models.h"
#include "game/save/game_models.h"
#include "game/sound/sound_settings.h"
#include "game/ui/popup_win.h"
#include "game/ui/ui_gold.h"
#include "game/ui/ui_heart.h"
#include "tests/game/killed_store_fixture.h"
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
class SaveKillTest : public testing_support::KilledStoreTest<testing_support::LoopTest> {};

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
            Finish();
        });
        const auto& data = GameModels::GetData();
        // The stars are part of the win.
        const int stars = StarModels::Get("Level_10").Stars;
        const bool none =
            data.MaxLevel == 10 && data.Money == money && !GameModels::GetLeaderboard(10) && stars == 0;
        const bool all = data.MaxLevel == 11 && data.Money == money + 250 && GameModels::GetLeaderboard(10) &&
                         stars == StarRules::kFinished;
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

// The process is killed (SIGKILL) at each moment of a course's end: before the finish nothing
// is kept; from the finish on, exactly one win is, whatever screen was up.
TEST_F(SaveKillTest, AKillAtEachMomentOfTheCourseEndKeepsExactlyOneWin) {
    struct Case {
        const char* moment;
        int maxLevel;
        int skin;            // picked up in the run
        bool offeredBefore;  // the ad skins' offer was made earlier in this run of the app
        const char* onScreen;
        bool tripleGoldAd;
        bool finished;
    };
    const Case cases[] = {
        {"before the finish", 10, 0, true, nullptr, false, false},
        {"at the finish, under the skin claim", 10, 5, true, "PopupSkinClaim", false, true},
        {"under the ad skins' offer", 10, 0, false, "PopupSkinWatchs", false, true},
        {"under the rating prompt", 4, 0, true, "PopupRate", false, true},
        {"on the win screen", 10, 0, true, "PopupWin", false, true},
        {"during the triple-gold ad", 10, 0, true, "PopupWin", true, true},
    };
    game::sound::SoundSettings::SetSound(false);
    const std::string empty = prefs().GetString(ZarnSave::kConfigKey);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.moment);
        prefs().SetString(ZarnSave::kConfigKey, empty);
        Reopen();
        Progress(c.maxLevel, c.maxLevel);
        const int money = GameModels::GetData().Money;
        const pid_t child = fork();
        if (child == 0) {
            game::progression::PopupSkinWatchs::OfferedThisSession = c.offeredBefore;
            Build([](engine::scene::Object* canvas) {
                gui::UiPrefabs::Hud(canvas);
                game::progression::ShopPrefabs::SkinClaim(canvas);
                game::progression::ShopPrefabs::SkinWatchs(canvas);
                gui::LoopPrefabs::Win(canvas);
                gui::LoopPrefabs::Rate(canvas);
            });
            // A rewarded ad is ready for the offer.
            hooks += game::progression::PopupSkinWatchs::Existing()->Ads.AskRewardReady.Subscribe(
                [](bool& ready) { ready = true; });
            // A course to load, or the manager would send the player back to the menu.
            engine::scene::Templates::Register(game::frame::GameManager::MapName(), [] {
                return engine::scene::World::Get().CreateObject("Course");
            });
            {
                engine::scene::World::BuildScope scope(world());
                auto* manager = world().CreateObject("GameManager")->AddBehaviour<game::frame::GameManager>();
                manager->TotalTime = 75;
                manager->SkinClaimId = c.skin;
            }
            gui::UI_Gold::Instance()->SetTotalGoldClaim(250);
            if (c.finished) Finish();
            Frames(2);
            const bool shown =
                !c.onScreen || world().Find(c.onScreen)->GetBehaviour<gui::PopupBase>()->IsShow();
            if (c.tripleGoldAd) TapAt("PopupWin", "PanelMain/Buttons/OnClickX3Gold");
            // The screen expected was not up: the child says so by its exit code instead.
            if (!shown || (c.tripleGoldAd && rewards.empty())) _exit(1);
            kill(getpid(), SIGKILL);
        }
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "the moment was not reached: " << status;
        Reopen();
        const auto& data = GameModels::GetData();
        const game::frame::Leaderboard* record = GameModels::GetLeaderboard(c.maxLevel);
        if (!c.finished) {
            EXPECT_EQ(data.MaxLevel, c.maxLevel);
            EXPECT_EQ(data.Money, money);
            EXPECT_EQ(record, nullptr);
            continue;
        }
        EXPECT_EQ(data.MaxLevel, c.maxLevel + 1);
        EXPECT_EQ(data.Money, money + 250);
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(record->BestTime, 75);
        EXPECT_EQ(data.Leaderboards.size(), 1u);
    }
}

TEST_F(SaveKillTest, AKilledFirstStartStartsOverCleanly) {
    // The document a whole first start stores, the starter skin and pet in it.
    game::progression::FirstRun::Init();
    const std::string whole = prefs().GetString(ZarnSave::kConfigKey);
    int killedPoints = 0;
    for (int n = 1; n < 200; ++n) {
        prefs().DeleteAll();
        Reopen();
        const bool finished = RunKilledAt(n, [] { game::progression::FirstRun::Init(); });
        const std::string stored = prefs().GetString(ZarnSave::kConfigKey);
        EXPECT_TRUE(stored.empty() || stored == whole) << "killed at write " << n << ": " << stored;
        ZarnSave::ZarnConfig = {};
        game::progression::FirstRun::Init();
        EXPECT_EQ(GameModels::GetData().MaxLevel, 1) << "killed at write " << n;
        EXPECT_EQ(GameModels::GetCurrentLevel(), 1) << "killed at write " << n;
        if (finished) break;
        ++killedPoints;
    }
    EXPECT_GT(killedPoints, 0);
}

}  // namespace
