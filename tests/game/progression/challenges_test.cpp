/*
 * Exercises the three challenges from two sides: through whole course wins in a game scene, and
 * through direct calls to ChallengeModels followed by opening the popup. Either way the progress
 * lands in the save data behind ChallengeModels::GetData, so it adds up over several wins or
 * openings within one test. The scene does not last as long: each WinCourse or Open builds a new
 * one, and pointers into the previous scene must not be used again. Continuous play time sits on a
 * GameHandle that outlives scene loads, and it has to be set before the win or the opening that
 * reads it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/ui/text.h"
#include "game/flow/game_handle.h"
#include "game/progression/challenge_callback.h"
#include "game/progression/challenge_handles.h"
#include "game/progression/challenge_models.h"
#include "game/progression/challenge_slot.h"
#include "game/progression/first_run.h"
#include "game/progression/popup_challenges.h"
#include "game/sound/sound_settings.h"
#include "game/ui/ui_heart.h"
#include "tests/game/progression/progress_fixture.h"

namespace {

using engine::scene::Object;
using game::frame::GameModels;
using game::progression::ChallengeCallback;
using game::progression::ChallengeModels;
using game::progression::PopupChallenges;
using game::progression::ProgressPrefabs;
namespace gui = game::ui;

// One course run in the game scene: the HUD's hearts, the three handles, `chests` chests
// collected and `deaths` hearts lost; then the win, reported after the highest course has
// been raised, as the win popup does.
class ChallengeCourseTest : public testing_support::ProgressTest {
  protected:
    // Visit replaces the scene, so the HUD and the handles are new on each call, while the save
    // and the session clock carry over. That is what lets one test win several courses in a row
    // and look at the running totals.
    void WinCourse(int level, int chests, int deaths = 0, int playedSeconds = 0) {
        GameModels::SetCurrentLevel(level);
        Visit([](Object* c) {
            gui::UiPrefabs::Hud(c);
            // The hub the game scene places beside its course.
            c->AddBehaviour<ChallengeCallback>();
            c->AddBehaviour<game::progression::ChallengeOneHandle>();
            c->AddBehaviour<game::progression::ChallengeTwoHandle>();
            c->AddBehaviour<game::progression::ChallengeThreeHandle>();
        });
        // A frame passes before any callback is raised, so the behaviours just added have had
        // their first update when the events arrive.
        Frames(1);
        Clock(playedSeconds);
        // UpdateHeart takes a signed change, so the deaths are passed negated. They must be taken
        // off before the win is raised, because challenge three judges the run at that moment.
        gui::UI_Heart::Instance()->UpdateHeart(-deaths);
        for (int i = 0; i < chests; ++i) ChallengeCallback::Instance()->ChestClaimCallback.Raise();
        // The order matters to the unlock rule: a win on course 4 raises the highest course from 4
        // to 5 and still counts nothing, while a win on course 5 raises it to 6 and counts.
        GameModels::SetMaxLevel();
        ChallengeCallback::Instance()->PopupWinCallback.Raise();
    }
    // The session's clock of continuous play, kept across scene loads as the app keeps it,
    // held still at `seconds`.
    void Clock(int seconds) {
        // The handle is made once per test and found again by later calls, so there is a single
        // clock however many scenes are visited.
        game::frame::GameHandle* handle = game::frame::GameHandle::Existing();
        if (!handle) {
            {
                engine::scene::World::BuildScope scope(world());
                Object* run = world().CreateObject("ZarnExecute");
                // Visit loads two scenes in a row. Without this mark the handle would go with the
                // old scene and the set time would be lost.
                world().DontDestroyOnLoad(run);
                handle = run->AddBehaviour<game::frame::GameHandle>();
            }
            // The frame has to come before the stop below: a coroutine begun during the handle's
            // start-up would otherwise run on afterwards and move TotalTime off the value the test
            // set.
            Frames(1);
        }
        handle->StopAllCoroutines();
        handle->TotalTime = seconds;
    }
    static const game::frame::ChallengeData& Data() { return ChallengeModels::GetData(); }
};

// Course 4 is won with 2 chests at 120 seconds, and none of it is made up for later: after course
// 5 the totals hold that course's figures alone.
TEST_F(ChallengeCourseTest, NothingCountsBeforeCourseFiveAndItsFirstWinCountsForAllThree) {
    Progress(4, 4);
    WinCourse(4, 2, 0, 120);
    EXPECT_TRUE(Data().OwnerOne.LevelPassList.empty());
    EXPECT_EQ(Data().OwnerOne.TotalTime, 0);
    EXPECT_EQ(Data().OwnerTwo.TotalChest, 0);
    EXPECT_EQ(Data().OwnerThree.TotalLevel, 0);
    WinCourse(5, 2, 0, 150);
    EXPECT_EQ(GameModels::GetData().MaxLevel, 6);
    EXPECT_EQ(Data().OwnerOne.LevelPassList, std::vector<int>{5});
    // The time is the clock's reading at the win, not a sum over wins, which would give 120 + 150
    // = 270.
    EXPECT_EQ(Data().OwnerOne.TotalTime, 150);
    EXPECT_EQ(Data().OwnerTwo.LevelPassList, std::vector<int>{5});
    EXPECT_EQ(Data().OwnerTwo.TotalChest, 2);
    EXPECT_EQ(Data().OwnerThree.LevelPassList, std::vector<int>{5});
    EXPECT_EQ(Data().OwnerThree.TotalLevel, 1);
}

// The list of passed courses decides whether a win counts. Winning course 8 again with 5 chests
// leaves the total at 3, not 8, and TotalLevel at 1.
TEST_F(ChallengeCourseTest, ACourseCountsOnceAndItsChestsOnlyOnItsFirstWin) {
    Progress(8, 8);
    WinCourse(8, 3);
    WinCourse(8, 5);
    EXPECT_EQ(Data().OwnerOne.LevelPassList, std::vector<int>{8});
    EXPECT_EQ(Data().OwnerTwo.TotalChest, 3);
    EXPECT_EQ(Data().OwnerThree.TotalLevel, 1);
    // A course first won without a chest is recorded with none, and stays so.
    WinCourse(9, 0);
    WinCourse(9, 4);
    // Course 9 entered the list with its chestless win, so the 4 chests of the second win are
    // refused; the total would otherwise be 7.
    EXPECT_EQ(Data().OwnerTwo.TotalChest, 3);
    EXPECT_EQ(Data().OwnerTwo.LevelPassList, (std::vector<int>{8, 9}));
}

// One lost heart shuts out challenge three alone; the same win still gives challenge one its
// course and challenge two its chest.
TEST_F(ChallengeCourseTest, ALifeLostRecordsNothingForChallengeThree) {
    Progress(7, 7);
    WinCourse(7, 1, 1);
    EXPECT_TRUE(Data().OwnerThree.LevelPassList.empty());
    EXPECT_EQ(Data().OwnerThree.TotalLevel, 0);
    EXPECT_EQ(Data().OwnerOne.LevelPassList, std::vector<int>{7});
    EXPECT_EQ(Data().OwnerTwo.TotalChest, 1);
}

TEST_F(ChallengeCourseTest, GoalsAndTheFrozenTime) {
    // Five courses meet the first half of challenge one's goal, but 599 seconds is one short of
    // the 600 it also needs.
    for (int level = 1; level <= 5; ++level) ChallengeModels::UpdateChallengeOne(599, level);
    EXPECT_FALSE(ChallengeModels::IsCanClaimChallengeOne());
    // Level 0 passes on the time without recording a course: after three such calls the list still
    // has five entries at the end of the test.
    ChallengeModels::UpdateChallengeOne(30, 0);
    EXPECT_EQ(ChallengeModels::GetData().OwnerOne.TotalTime, 30);  // a smaller counter lowers it
    ChallengeModels::UpdateChallengeOne(600, 0);
    // Having reached 600, the time no longer follows a smaller counter, so a new session starting
    // from zero cannot take the goal away.
    ChallengeModels::UpdateChallengeOne(12, 0);
    EXPECT_EQ(ChallengeModels::GetData().OwnerOne.TotalTime, 600);
    EXPECT_TRUE(ChallengeModels::IsCanClaimChallengeOne());
    // Chests of different courses add up: 19 from course 1 fall short, and 1 more from course 2
    // makes the 20 needed.
    ChallengeModels::UpdateChallengeTwo(19, 1);
    EXPECT_FALSE(ChallengeModels::IsCanClaimChallengeTwo());
    ChallengeModels::UpdateChallengeTwo(1, 2);
    EXPECT_TRUE(ChallengeModels::IsCanClaimChallengeTwo());
    for (int level = 1; level <= 9; ++level) ChallengeModels::UpdateChallengeThree(level);
    // Course 9 is reported twice and counted once, so course 10 is the tenth and not the eleventh.
    ChallengeModels::UpdateChallengeThree(9);
    EXPECT_FALSE(ChallengeModels::IsCanClaimChallengeThree());
    ChallengeModels::UpdateChallengeThree(10);
    EXPECT_TRUE(ChallengeModels::IsCanClaimChallengeThree());
    // Claimed, a challenge records nothing more; the progress is in the stored document.
    ChallengeModels::ClaimChallengeTwo();
    ChallengeModels::UpdateChallengeTwo(5, 3);
    // Emptying the copy in memory makes Init read the store again, so the checks below prove that
    // the progress was saved and not merely remembered.
    game::frame::ZarnSave::ZarnConfig = {};
    game::progression::FirstRun::Init();
    EXPECT_TRUE(ChallengeModels::GetData().OwnerTwo.IsClaim);
    // The 5 chests reported after the claim were refused; otherwise this would be 25.
    EXPECT_EQ(ChallengeModels::GetData().OwnerTwo.TotalChest, 20);
    EXPECT_EQ(ChallengeModels::GetData().OwnerOne.LevelPassList.size(), 5u);
}

// The challenges popup of the menu.
class PopupChallengesTest : public ChallengeCourseTest {
  protected:
    // Builds a new popup on each call and points the members at it, so a test may change the
    // progress or the clock and open again. The subscriber takes the place of the ad service: it
    // keeps the requested id and the callback, and the test decides when the reward comes and for
    // which id.
    void Open() {
        Visit([](Object* c) { ProgressPrefabs::Challenges(c); });
        popup = PopupChallenges::Instance();
        connection = popup->Ads.RewardVideo.Subscribe([this](int id, std::function<void(int)> granted) {
            requests.push_back(id);
            rewards.push_back(std::move(granted));
        });
        equipped = popup->RewardEquipped.Subscribe([this] { ++dressed; });
        popup->Show();
        Run(0.4);
    }
    static std::string Card(int n, const std::string& part) {
        return "PopupChallenges/PanelMain/PanelContent/Challenge_" + std::to_string(n) + "/" + part;
    }
    // Which of the three bottom marks the card shows.
    std::string Mark(int n) {
        // Marks shown together are joined with a plus sign, so a card that wrongly shows two gives
        // "Description+OnClickClaim" and fails the comparison. A card with none gives an empty
        // string.
        std::string out;
        for (const char* mark : {"Description", "OnClickClaim", "ClaimPanel"})
            if (ShownAt(Card(n, mark))) out += out.empty() ? mark : std::string("+") + mark;
        return out;
    }
    glm::vec4 ColourAt(const std::string& path) { return At(path).GetBehaviour<engine::ui::Text>()->color; }

    PopupChallenges* popup = nullptr;
    engine::core::Connection connection, equipped;
    std::vector<int> requests;
    std::vector<std::function<void(int)>> rewards;
    int dressed = 0;
};

// A highest course of 5 means that course 5 is open but not yet won; winning it makes the value 6,
// which is where the cards appear.
TEST_F(PopupChallengesTest, BeforeCourseFiveIsPassedThePopupNamesTheRequirement) {
    Progress(5, 5);
    Open();
    EXPECT_TRUE(ShownAt("PopupChallenges/PanelMain/PanelRequire"));
    EXPECT_FALSE(ShownAt("PopupChallenges/PanelMain/PanelContent"));
    EXPECT_EQ(TextAt("PopupChallenges/PanelMain/PanelRequire/TxtRequire"),
              "PASS LEVEL 5 TO UNLOCK CHALLENGES");
    Progress(6, 6);
    Open();
    EXPECT_FALSE(ShownAt("PopupChallenges/PanelMain/PanelRequire"));
    EXPECT_EQ(Mark(1), "Description");
    EXPECT_EQ(Mark(2), "Description");
    EXPECT_EQ(Mark(3), "Description");
    EXPECT_EQ(TextAt(Card(2, "TxtDescription")), "collect chest each level");
    EXPECT_EQ(TextAt(Card(3, "Row_LEVELS/Value")), "0/10");
}

TEST_F(PopupChallengesTest, FiveCoursesAt599SecondsAreNotEnoughAndTheTimeFreezesAt600) {
    Progress(10, 9);
    for (int level = 1; level <= 5; ++level) ChallengeModels::UpdateChallengeOne(599, level);
    // The clock is set before opening because the popup brings the challenge's time up to date
    // from it.
    Clock(599);
    Open();
    const glm::vec4 authored = ColourAt(Card(1, "Row_TIME/Value"));
    EXPECT_EQ(TextAt(Card(1, "Row_TIME/Value")), "09:59");
    EXPECT_NE(authored, game::progression::ChallengeSlot::kReached);
    EXPECT_EQ(TextAt(Card(1, "Row_LEVELS/Value")), "5/5");
    EXPECT_EQ(ColourAt(Card(1, "Row_LEVELS/Value")), game::progression::ChallengeSlot::kReached);
    EXPECT_EQ(Mark(1), "Description");

    // No model call is made between the two openings, so it is the opening itself that carries the
    // 600 seconds into challenge one and makes it claimable.
    Clock(600);
    Open();
    EXPECT_EQ(TextAt(Card(1, "Row_TIME/Value")), "10:00");
    EXPECT_EQ(ColourAt(Card(1, "Row_TIME/Value")), game::progression::ChallengeSlot::kReached);
    EXPECT_EQ(Mark(1), "OnClickClaim");
    // A clock back at 4 seconds stands for a new session; the card keeps the frozen 10:00.
    Clock(4);
    Open();
    EXPECT_EQ(TextAt(Card(1, "Row_TIME/Value")), "10:00");
    EXPECT_EQ(Mark(1), "OnClickClaim");
}

TEST_F(PopupChallengesTest, ClaimingAfterTheAdEquipsTheRewardSkinForGood) {
    Progress(12, 12);
    for (int level = 1; level <= 10; ++level) ChallengeModels::UpdateChallengeThree(level);
    game::sound::SoundSettings::SetSound(false);
    Open();
    EXPECT_EQ(Mark(3), "OnClickClaim");
    EXPECT_EQ(ColourAt(Card(3, "Row_LEVELS/Value")), game::progression::ChallengeSlot::kReached);
    TapAt(Card(3, "OnClickClaim"));
    // An assertion that stops the test, since the next lines index into rewards, which is filled
    // together with requests.
    ASSERT_EQ(requests, std::vector<int>{7});
    rewards[0](2);  // another placement's reward does nothing here
    EXPECT_FALSE(ChallengeModels::GetData().OwnerThree.IsClaim);
    EXPECT_EQ(Mark(3), "OnClickClaim");
    // The same callback is used a second time: the wrong id neither paid nor used up the request.
    rewards[0](7);
    EXPECT_TRUE(ChallengeModels::GetData().OwnerThree.IsClaim);
    const auto& skins = *game::frame::ZarnSave::ZarnConfig.SkinData;
    EXPECT_EQ(skins.EquipId, 17);
    // Wearing the skin is not enough; it must also be entered as owned and claimed.
    EXPECT_TRUE(std::any_of(skins.Owners.begin(), skins.Owners.end(),
                            [](const auto& o) { return o.Id == 17 && o.IsClaim; }));
    EXPECT_EQ(Mark(3), "ClaimPanel");
    EXPECT_EQ(dressed, 1);
    EXPECT_EQ(Sounds("sfx_buy"), 1);
    // Finished for good: later wins record nothing.
    WinCourse(12, 0);
    // Course 12 is a win without a lost heart and is not among the ten recorded, so without the
    // claim it would have made this 11.
    EXPECT_EQ(ChallengeModels::GetData().OwnerThree.TotalLevel, 10);
}

}  // namespace
