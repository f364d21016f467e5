/*
 * Runs three menu flows (a daily claim, a new day and a skin purchase) in a child that is ended at
 * write 1, then 2 and so on, until a round gets through to its end. After each round two facts
 * that the flow changes together are read back, and a round that changed just one of them fails
 * the test. The flows share one store and run in table order: the new day starts from the claim
 * that the first flow left finished.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/prefs/fault_vfs.h"
#include "game/base/constants.h"
#include "game/base/timer_utils.h"
#include "game/progression/daily_reward_models.h"
#include "game/progression/first_run.h"
#include "game/progression/popup_daily_reward.h"
#include "game/progression/popup_skin.h"
#include "game/progression/progress_prefabs.h"
#include "game/progression/skin_models.h"
#include "tests/game/killed_store_fixture.h"
#include "tests/game/progression/shop_fixture.h"

namespace {

using engine::prefs::FaultVfs;
using game::frame::GameModels;
using game::frame::ZarnSave;
using game::progression::DailyRewardModels;
using game::progression::SkinModels;

// Each flow of the menu that changes several stored values, ended at each write to the
// store's files in turn: a fresh start must then find all of the flow or none of it.
class ProgressKillTest : public testing_support::KilledStoreTest<testing_support::ShopTest> {
  protected:
    enum class Found { None, All, Part };
    struct Flow {
        const char* name;
        std::function<void()> prepare;  // the store before the flow, made once
        std::function<void()> run;      // in the child, ended at a write
        std::function<Found()> found;   // what a fresh start finds after it
    };

    // The number of writes the flow could be cut at; every cut must leave all or none.
    int KillPoints(const Flow& flow) {
        // Prepares once, then puts the same stored text back before each round so that every cut
        // starts from the same state. A flow with three writes is cut at n = 1, 2 and 3, finishes
        // at n = 4 and returns 3.
        SCOPED_TRACE(flow.name);
        flow.prepare();
        // These two keys are the whole state put back between rounds; a new flow that changes
        // another key needs it saved and restored here too.
        const std::string config = prefs().GetString(ZarnSave::kConfigKey);
        const std::string date = prefs().GetString(game::frame::Constants::DailyRewardKey);
        for (int n = 1; n < 200; ++n) {
            prefs().SetString(ZarnSave::kConfigKey, config);
            prefs().SetString(game::frame::Constants::DailyRewardKey, date);
            Reopen();
            const bool finished = RunKilledAt(n, flow.run);
            const Found found = flow.found();
            EXPECT_NE(found, Found::Part) << "killed at write " << n;
            if (finished) {
                EXPECT_EQ(found, Found::All);
                // Nothing is put back after the finished round, so its result is where the next
                // flow begins.
                return n - 1;
            }
        }
        ADD_FAILURE() << "the flow never finished";
        return 0;
    }
    static Found Of(bool first, bool second) {
        return first && second ? Found::All : !first && !second ? Found::None : Found::Part;
    }
    static void Today(int y, unsigned m, unsigned d) {
        const game::frame::TimerUtils::Date date{std::chrono::year{y}, std::chrono::month{m},
                                                 std::chrono::day{d}};
        // The date is captured by value because the callback is called after this function has
        // returned.
        game::frame::TimerUtils::SetToday([date] { return date; });
    }
    void OpenCalendar() {
        Build([](engine::scene::Object* canvas) {
            game::progression::ProgressPrefabs::DailyReward(canvas);
            game::ui::UiPrefabs::PanelGold(canvas);
        });
        game::progression::PopupDailyReward::Instance()->Show();
    }
};

TEST_F(ProgressKillTest, EveryFlowIsStoredWholeOrNotAtAll) {
    int money = 0;
    const Flow flows[] = {
        {"daily_claim",
         [&] {
             Today(2026, 3, 1);
             OpenCalendar();  // the first day opens
             // Read once the calendar is open, as the base that the claim's 500 is added to; found
             // reads it later through the shared reference.
             money = GameModels::GetData().Money;
         },
         [&] {
             OpenCalendar();
             TapAt("PopupDailyReward", "PanelMain/Day_1");
         },
         [&] { return Of(DailyRewardModels::IsClaimed(1), GameModels::GetData().Money == money + 500); }},
        {"new_day", [&] { Today(2026, 3, 2); }, [&] { OpenCalendar(); },
         [&] {
             return Of(DailyRewardModels::GetData().DayIndex == 2,
                       prefs().GetString(game::frame::Constants::DailyRewardKey) == "2026-03-02");
         }},
        {"purchase", [&] { SetMoney(6000); },
         [&] {
             Build([](engine::scene::Object* canvas) {
                 game::progression::ShopPrefabs::Skins(canvas);
                 game::ui::UiPrefabs::PanelGold(canvas);
             });
             game::progression::PopupSkin::Instance()->Show();
             // Skin 2 costs 5000, so the 6000 set beforehand must end as 1000 together with
             // ownership.
             TapAt("PopupSkin", "PanelMain/List/Viewport/Content/SkinSlot_2/OnClickBuy");
         },
         [&] { return Of(SkinModels::IsBuy(2), GameModels::GetData().Money == 1000); }},
    };
    for (const Flow& flow : flows) {
        const int points = KillPoints(flow);
        RecordProperty(std::string(flow.name) + "_kill_points", points);
        // A flow that finishes at n = 1 returns 0 and would otherwise pass without having been cut
        // once.
        EXPECT_GT(points, 0) << flow.name << " wrote nothing a kill could cut";
    }
}

}  // namespace
