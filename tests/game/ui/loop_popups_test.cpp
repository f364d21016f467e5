/*
 * Plays out the ends of a course, won or lost, and checks what the popups show, store and report.
 * A test sets the saved progress, builds the popups on a canvas, then opens them through Finish or
 * Show and taps buttons by their path. Run and Frames move time on, so countdowns and delayed
 * steps happen only when a test asks for them. Results are read from the stored data, the popup
 * singletons, the scene name and the fixture's ordered list of calls. Saved data outlives a scene
 * reload, so tests that play several rounds set the progress again each time.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/clock.h"
#include "engine/input/input.h"
#include "engine/scene/templates.h"

#include "engine/ui/image.h"
#include "game/base/game_context.h"
#include "game/flow/game_manager.h"
#include "game/progression/first_run.h"
#include "game/save/game_models.h"
#include "game/save/game_save.h"
#include "game/sound/sound_settings.h"
#include "game/ui/popup_died.h"
#include "game/ui/popup_pause.h"
#include "game/ui/popup_rate.h"
#include "game/ui/popup_reborn.h"
#include "game/ui/popup_reward_start.h"
#include "game/ui/popup_settings.h"
#include "game/ui/popup_win.h"
#include "game/ui/ui_back_key.h"
#include "game/ui/ui_gold.h"
#include "game/ui/ui_heart.h"
#include "game/ui/ui_hud.h"
#include "services/review/recording_review.h"
#include "tests/game/ui/loop_fixture.h"

namespace {

using engine::scene::Object;
using game::frame::GameManager;
using game::frame::GameModels;
namespace gui = game::ui;

// The course end: a manager with the run's counters, the HUD's hearts and gold, the win and
// rating popups.
class WinTest : public testing_support::LoopTest {
  protected:
    // Stands in for a played run: runTime is in seconds and gold is what the run collected, not
    // yet part of the stored money. The tests call Progress first, so the course and the frontier
    // are settled before the manager exists. Finish must come after it, because the win reads
    // these counters.
    void MakeCourse(int runTime, int deaths, int gold) {
        // Sound off: the manager logs each sound event it refuses, which the test counts.
        game::sound::SoundSettings::SetSound(false);
        // Both popups get the HUD in their HideList, which is how the rating test can see it
        // switched off.
        Build([](Object* canvas) {
            const engine::scene::ObjectHandle hud(&gui::UiPrefabs::Hud(canvas)->object());
            gui::LoopPrefabs::Win(canvas)->HideList = {hud};
            gui::LoopPrefabs::Rate(canvas)->HideList = {hud};
        });
        // A course to load, or the manager would send the player back to the menu.
        engine::scene::Templates::Register(GameManager::MapName(),
                                           [] { return engine::scene::World::Get().CreateObject("Course"); });
        {
            engine::scene::World::BuildScope scope(world());
            manager = world().CreateObject("GameManager")->AddBehaviour<GameManager>();
        }
        // The counters are written straight into the manager instead of being earned by playing,
        // so the expected times and deaths are exact.
        manager->TotalTime = runTime;
        manager->NumberDie = deaths;
        gui::UI_Gold::Instance()->SetTotalGoldClaim(gold);
        // Fetched again on each call: tests that reload the scene between rounds get a new popup,
        // and the pointer of the last round must not be used.
        win = gui::PopupWin::Instance();
    }
    // The path starts below the popup's root object, so it begins with PanelMain.
    std::string Win(const char* field) { return TextAt("PopupWin", field); }

    // Both pointers only refer to objects of the world, and are null until MakeCourse has run.
    GameManager* manager = nullptr;
    gui::PopupWin* win = nullptr;
};

TEST_F(WinTest, WinningTheFrontierCourseRecordsItAndTriplesTheGold) {
    Progress(10, 10);
    const int before = GameModels::GetData().Money;
    MakeCourse(75, 2, 250);
    Finish();
    // Course 10 was both the frontier and the one played, so the win opens course 11.
    EXPECT_EQ(GameModels::GetData().MaxLevel, 11);
    // The gold is paid at the finish, before any button is tapped.
    EXPECT_EQ(GameModels::GetData().Money, before + 250);
    EXPECT_EQ(Win("PanelMain/Header/TxtTitle"), "LEVEL 10");
    EXPECT_EQ(Win("PanelMain/Gold/TxtGoldClaim"), "250");
    EXPECT_EQ(Win("PanelMain/Times/TIME/TxtTime"), "01:15");
    const game::frame::Leaderboard* record = GameModels::GetLeaderboard(10);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->BestTime, 75);
    EXPECT_EQ(record->NumberDie, 2);
    // The whole list is compared, so the order counts too: the win is reported first and the
    // interstitial is asked for last.
    EXPECT_EQ(calls, (std::vector<std::string>{"win 10", "challenges", "inter PopupWin"}));
    EXPECT_EQ(Sounds("sfx_win"), 1);
    EXPECT_EQ(Sounds("sfx_clap"), 1);
    // The run's clock has stopped.
    Run(2.0);
    EXPECT_EQ(manager->TotalTime, 75);

    TapAt("PopupWin", "PanelMain/Buttons/OnClickX3Gold");
    Grant(gui::RewardIds::Reborn);  // another placement's reward changes nothing here
    EXPECT_EQ(GameModels::GetData().Money, before + 250);
    // Tapped again, so that the right reward answers a request of its own.
    TapAt("PopupWin", "PanelMain/Buttons/OnClickX3Gold");
    Grant(gui::RewardIds::X3Gold);
    EXPECT_EQ(Win("PanelMain/Gold/TxtGoldClaim"), "750");
    // The finish already paid 250, so tripling adds only the other 500: 250 + 500 = 750 over the
    // starting money.
    EXPECT_EQ(GameModels::GetData().Money, before + 750);
    // With the button gone the same gold cannot be tripled twice.
    EXPECT_FALSE(win->ButtonX3->activeSelf());
}

// Two rules meet here: a win moves the frontier only when the frontier course was played, and NEXT
// leads to the course after the one played, except when course 55 is open. For {10, 3} the
// frontier stays 10 and NEXT gives 4; for {54, 54} the win opens 55 and NEXT gives 55.
TEST_F(WinTest, NextGoesOnFromTheCourseJustPlayedOrStaysAtTheLast) {
    struct Case {
        int maxLevel, played, maxAfter, next;
    };
    // A replayed earlier course keeps the frontier; with course 55 open the next is always 55.
    for (const Case c :
         {Case{10, 3, 10, 4}, Case{55, 20, 55, 55}, Case{54, 54, 55, 55}, Case{55, 55, 55, 55}}) {
        SCOPED_TRACE(c.played);
        // The round before left for the loading scene, so each case starts from an empty test
        // scene.
        world().LoadSceneNow("Test");
        Progress(c.maxLevel, c.played);
        MakeCourse(30, 0, 0);
        Finish();
        EXPECT_EQ(GameModels::GetData().MaxLevel, c.maxAfter);
        TapAt("PopupWin", "PanelMain/Buttons/OnClickNext");
        // The course is chosen at the tap itself; the scene changes only in the frame after it.
        EXPECT_EQ(GameModels::GetCurrentLevel(), c.next);
        Frames(1);
        EXPECT_EQ(Scene(), "LoadingScene");
    }
}

// The win screen has to read the old record before the run replaces it. Here 90 seconds are stored
// and the run takes 40, yet the best time still reads 01:30 and not 00:40.
TEST_F(WinTest, TheBestTimeShownIsTheOneStoredBeforeThisRun) {
    Progress(9, 5);
    GameModels::AddLeaderboard(5, 90, 1);
    MakeCourse(40, 0, 0);
    Finish();
    EXPECT_EQ(Win("PanelMain/Times/BEST/TxtBestTime"), "01:30");
    EXPECT_EQ(Win("PanelMain/Times/TIME/TxtTime"), "00:40");

    // A course's first win shows this run's time in both.
    world().LoadSceneNow("Test");
    // Course 6 has no record yet, unlike course 5, so there is no older time to show and 65
    // seconds appear in both places.
    Progress(9, 6);
    MakeCourse(65, 0, 0);
    Finish();
    EXPECT_EQ(Win("PanelMain/Times/BEST/TxtBestTime"), "01:05");
    EXPECT_EQ(Win("PanelMain/Times/TIME/TxtTime"), "01:05");
}

// The checks fall at 0.05, 0.15 and 0.65 seconds after the finish. The first effect must start
// between the first two, the second between the last two.
TEST_F(WinTest, CelebrationsStartOneAfterAnother) {
    Progress(3, 3);
    MakeCourse(10, 0, 0);
    Finish();
    ASSERT_EQ(win->EffectList.size(), 3u);
    Run(0.05);
    EXPECT_FALSE(win->EffectList[0]->activeSelf());
    Run(0.1);
    EXPECT_TRUE(win->EffectList[0]->activeSelf());
    EXPECT_FALSE(win->EffectList[1]->activeSelf());
    Run(0.5);
    EXPECT_TRUE(win->EffectList[1]->activeSelf());
}

// The rating prompt comes before the win screen at course 4, after the win is stored, and the
// win screen opens when it closes, 0.5 seconds after a star.
TEST_F(WinTest, ASmallRatingComesBeforeTheWinScreenAndNeverAgain) {
    Progress(4, 4);
    MakeCourse(20, 0, 30);
    Finish();
    auto* rate = gui::PopupRate::Instance();
    EXPECT_TRUE(rate->PopupBase->IsShow());
    EXPECT_FALSE(win->PopupBase->IsShow());
    // The win is already stored while the prompt is up, so leaving the game at this point loses
    // nothing.
    EXPECT_EQ(GameModels::GetData().MaxLevel, 5);
    EXPECT_FALSE(world().Find("Popups")->transform().Find("UI_Hud")->object().activeSelf());
    EXPECT_EQ(GameModels::GetData().Money, 30);

    TapAt("PopupRate", "PanelMain/Stars/OnClickStar_3");
    // Star 3 lights the stars with index 0, 1 and 2 and leaves 3 and 4 dark.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(rate->StarList[static_cast<std::size_t>(i)]->activeSelf(), i < 3);
    EXPECT_TRUE(game::frame::GameSave::IsRate());
    EXPECT_TRUE(Has("rate_small"));
    EXPECT_NE(std::find(logs.begin(), logs.end(), "STAR : 3"), logs.end());
    // The two waits, 0.45 and then 0.1, close in on the half second from both sides.
    Run(0.45);
    EXPECT_FALSE(win->PopupBase->IsShow());
    Run(0.1);
    EXPECT_TRUE(win->PopupBase->IsShow());
    EXPECT_FALSE(rate->PopupBase->IsShow());
    // The win was stored once, at the finish.
    EXPECT_EQ(GameModels::GetData().MaxLevel, 5);
    EXPECT_EQ(GameModels::GetData().Money, 30);
    // The same text is reported for course 10 in the first test, so the number in it is not the
    // course played.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "win 10"), 1);

    // Rated: the next win at the same moment goes straight to the win screen.
    world().LoadSceneNow("Test");
    // Reloading the scene keeps the saved answer; only the progress is put back to course 4, where
    // the prompt would otherwise appear.
    Progress(4, 4);
    MakeCourse(20, 0, 0);
    Finish();
    EXPECT_TRUE(win->PopupBase->IsShow());
}

// The review runs in two steps, a request that yields a ticket and a launch that uses it. The
// recording SDK keeps each step open until Finish is called, so the test can look at the popup in
// between.
TEST_F(WinTest, FiveStarsStartTheReviewAndHoldBackTheWinInterstitial) {
    services::review::RecordingReview review;
    // The recorder is a local object, so the previous SDK has to be installed again before the
    // test returns. An ASSERT that fails in between would skip that and leave a dangling pointer.
    services::review::ReviewSdk* previous = services::review::ReviewSdk::Install(&review);
    Progress(4, 4);
    MakeCourse(20, 0, 0);
    Finish();
    TapAt("PopupRate", "PanelMain/Stars/OnClickStar_5");
    EXPECT_TRUE(rate5Star);
    EXPECT_TRUE(Has("rate_5"));
    Frames(2);
    EXPECT_EQ(review.calls, std::vector<std::string>{"request"});
    review.Finish();
    Frames(2);
    EXPECT_EQ(review.calls, (std::vector<std::string>{"request", "launch ticket"}));
    auto* rate = gui::PopupRate::Instance();
    // The ticket is held until the launch has finished, then dropped.
    EXPECT_TRUE(rate->playReviewInfo.has_value());
    review.Finish();
    Frames(2);
    EXPECT_FALSE(rate->playReviewInfo.has_value());

    // The win screen's placement is asked while the five-star flag still holds it back.
    calls.clear();
    Run(0.6);
    EXPECT_EQ(calls, (std::vector<std::string>{"inter PopupWin", "rate5star off"}));
    EXPECT_FALSE(rate5Star);
    services::review::ReviewSdk::Install(previous);
}

TEST_F(WinTest, AFailedTicketEndsTheReviewButTheWinStillOpens) {
    services::review::RecordingReview review;
    // Makes the request fail, so there is no ticket and no launch may follow.
    review.requestError = -1;
    services::review::ReviewSdk* previous = services::review::ReviewSdk::Install(&review);
    Progress(4, 4);
    MakeCourse(20, 0, 0);
    Finish();
    TapAt("PopupRate", "PanelMain/Stars/OnClickStar_5");
    review.Finish();
    // Runs past the half second after the star: the win screen waits for that delay, not for the
    // review to succeed.
    Run(0.6);
    EXPECT_EQ(review.calls, std::vector<std::string>{"request"});
    EXPECT_TRUE(win->PopupBase->IsShow());
    services::review::ReviewSdk::Install(previous);
}

// The exit button skips the half-second wait, so the win screen is checked right after the tap
// with no time run.
TEST_F(WinTest, ClosingThePromptWithoutAStarAlsoCountsAsRated) {
    Progress(4, 4);
    MakeCourse(20, 0, 0);
    Finish();
    TapAt("PopupRate", "PanelMain/OnClickExit");
    EXPECT_TRUE(game::frame::GameSave::IsRate());
    EXPECT_TRUE(win->PopupBase->IsShow());
    EXPECT_FALSE(Has("rate_small"));
}

TEST_F(WinTest, TwoQuickAnswersOrTwoQuickWaysOutRunTheirFlowOnce) {
    // Rival answers to the rating prompt within its half second: one win, stored once.
    const std::pair<const char*, const char*> answers[] = {
        {"PanelMain/Stars/OnClickStar_5", "PanelMain/Stars/OnClickStar_5"},
        {"PanelMain/Stars/OnClickStar_2", "PanelMain/OnClickExit"},
        {"PanelMain/OnClickExit", "PanelMain/Stars/OnClickStar_4"},
    };
    for (const auto& [first, second] : answers) {
        SCOPED_TRACE(std::string(first) + " then " + second);
        world().LoadSceneNow("Test");
        // The round before left the prompt answered, and it would not show again. The stored data
        // goes first, then the copy in memory, and then the first start is set up anew.
        engine().prefs().DeleteAll();
        game::frame::ZarnSave::ZarnConfig = {};
        game::progression::FirstRun::Init();
        calls.clear();
        Progress(4, 4);
        MakeCourse(20, 0, 30);
        const int before = GameModels::GetData().Money;
        Finish();
        TapAt("PopupRate", first);
        // Still inside the half second, so the first answer's delayed step is pending when the
        // second tap arrives. The full second afterwards gives a doubled flow time to show itself.
        Run(0.2);
        TapAt("PopupRate", second);
        Run(1.0);
        EXPECT_EQ(GameModels::GetData().Money, before + 30);
        // Matches on the start of the text, so a second win counts even if it were reported with
        // another number.
        EXPECT_EQ(std::count_if(calls.begin(), calls.end(),
                                [](const std::string& c) { return c.starts_with("win "); }),
                  1);
        EXPECT_EQ(std::count(calls.begin(), calls.end(), "inter PopupWin"), 1);
    }
    // Two taps on NEXT in one frame, or NEXT and the menu: one course further.
    for (const char* second : {"PanelMain/Buttons/OnClickNext", "PanelMain/Buttons/OnClickMenu"}) {
        SCOPED_TRACE(second);
        world().LoadSceneNow("Test");
        Progress(1, 1);
        MakeCourse(20, 0, 0);
        Finish();
        TapAt("PopupWin", "PanelMain/Buttons/OnClickNext");
        TapAt("PopupWin", second);
        // From course 1 a single step gives 2; if both taps counted on NEXT it would be 3.
        EXPECT_EQ(GameModels::GetCurrentLevel(), 2);
        Frames(1);
        EXPECT_EQ(Scene(), "LoadingScene");
    }
}

// Builds the HUD and the death and rebirth popups before each test. There is no course manager
// here: the tests open the popups themselves with Show, and add further popups with another Build.
class DeathTest : public testing_support::LoopTest {
  protected:
    void SetUp() override {
        // The base fixture goes first, since Build needs the world it prepares.
        LoopTest::SetUp();
        Build([](Object* canvas) {
            gui::UiPrefabs::Hud(canvas);
            gui::LoopPrefabs::Died(canvas);
            gui::LoopPrefabs::Reborn(canvas);
        });
    }
};

TEST_F(DeathTest, TheBossCourseCannotBeSkipped) {
    auto* died = gui::PopupDied::Instance();
    died->Show();
    EXPECT_TRUE(died->ButtonPassLevel->activeSelf());
    // The placement is called PopupDie while the object in the scene is PopupDied; the two names
    // are not interchangeable.
    EXPECT_EQ(calls, (std::vector<std::string>{"inter PopupDie", "number_die"}));
    GameManager::GameType = game::frame::GameEnum::GameType::ElderDragon;
    // The skip button is set when the popup opens, so the changed game type takes effect only with
    // this second Show.
    died->Show();
    EXPECT_FALSE(died->ButtonPassLevel->activeSelf());
    TapAt("PopupDied", "PanelMain/Buttons/OnClickReSpawn");
    EXPECT_TRUE(Has("reborn"));
    EXPECT_FALSE(died->PopupBase->IsShow());
}

// A skip moves both the frontier and the current course from 7 to 8, but leaves no record for
// course 7 and reports no win. A reward of another placement must not trigger it.
TEST_F(DeathTest, TheSkipRewardOpensTheNextCourseWithoutRecordingAWin) {
    Progress(7, 7);
    gui::PopupDied::Instance()->Show();
    TapAt("PopupDied", "PanelMain/Buttons/OnClickPassThisLevel");
    Grant(gui::RewardIds::X3Gold);
    EXPECT_EQ(GameModels::GetData().MaxLevel, 7);
    TapAt("PopupDied", "PanelMain/Buttons/OnClickPassThisLevel");
    Grant(gui::RewardIds::PassLevel);
    EXPECT_EQ(GameModels::GetData().MaxLevel, 8);
    EXPECT_EQ(GameModels::GetCurrentLevel(), 8);
    EXPECT_EQ(GameModels::GetLeaderboard(7), nullptr);
    EXPECT_FALSE(Has("win 10"));
    Frames(1);
    EXPECT_EQ(Scene(), "LoadingScene");
}

TEST_F(DeathTest, TheRebirthCountdownRunsFromSixToZeroAndRestartsTheCourse) {
    auto* reborn = gui::PopupReborn::Instance();
    reborn->Show();
    EXPECT_EQ(calls, (std::vector<std::string>{"lose_funnel", "lose"}));
    const std::string time = "PanelMain/Dial/TxtTime";
    EXPECT_EQ(TextAt("PopupReborn", time), "6");
    EXPECT_FALSE(reborn->ButtonNoThanks->activeSelf());
    for (int left = 5; left >= 1; --left) {
        Run(1.0);
        EXPECT_EQ(TextAt("PopupReborn", time), std::to_string(left));
        // NO, THANKS appears when three seconds are left, and not before.
        EXPECT_EQ(reborn->ButtonNoThanks->activeSelf(), left <= 3) << left;
        EXPECT_EQ(Scene(), "Test");
        if (left == 3) {
            // The dial follows the share of time left: 3 of 6 seconds is half a circle.
            EXPECT_NEAR(reborn->Circle->fillAmount, 0.5f, 0.01f);
        }
    }
    // The sixth second brings the count to zero, which restarts the course without a tap.
    Run(1.0);
    EXPECT_EQ(Scene(), "LoadingScene");
    EXPECT_TRUE(Has("inter PopupReborn"));
}

// The countdown has no way out until NO, THANKS shows: the back key shakes the window and
// changes nothing; from then on the key is that button.
TEST_F(DeathTest, TheRebirthCountdownRefusesTheBackKeyUntilItsWayOutShows) {
    auto* reborn = gui::PopupReborn::Instance();
    reborn->Show();
    world().CreateObject("UI_BackKey")->AddBehaviour<gui::UI_BackKey>();
    engine::input::Input& in = engine().input();
    const engine::input::Key escape = *engine::input::Input::KeyFromName("Escape");
    // Presses for one frame and releases without running another, so the caller's next Frames lets
    // the release through before the key is used again.
    auto back = [&] {
        in.SetKey(escape, true);
        Frames(1);
        in.SetKey(escape, false);
    };
    Run(0.3);  // the window has grown in
    engine::scene::Object& window = *reborn->PopupBase->PanelMain;
    const glm::vec3 rest = window.transform().localPosition();
    back();
    Frames(4);
    EXPECT_EQ(reborn->PopupBase->refusals(), 1);
    EXPECT_GT(std::abs(window.transform().localPosition().x - rest.x), 1.0f);  // shaking
    // Long enough for the shake to end, after which the window must be back at exactly its old
    // position, with no drift left over.
    Run(0.5);
    EXPECT_EQ(window.transform().localPosition(), rest);
    EXPECT_TRUE(reborn->PopupBase->IsShow());
    // With reduced motion the refusal is heard, not shaken.
    game::frame::ZarnSave::SetReducedMotion(true);
    back();
    Frames(4);
    EXPECT_EQ(reborn->PopupBase->refusals(), 2);
    EXPECT_EQ(window.transform().localPosition(), rest);
    // Together with the waits of 0.3 and 0.5 seconds and the single frames, this passes three
    // seconds since Show, when the button appears.
    Run(2.5);
    ASSERT_TRUE(reborn->ButtonNoThanks->activeSelf());
    back();
    Frames(1);  // the popup goes with its scene
    EXPECT_EQ(Scene(), "LoadingScene");
}

TEST_F(DeathTest, ARewardedRebirthRefillsTheHeartsAndStopsTheCountdown) {
    auto* hearts = gui::UI_Heart::Instance();
    // Takes the hearts away first, so that the 10 read after the reward comes from the refill.
    hearts->UpdateHeart(-10);
    auto* reborn = gui::PopupReborn::Instance();
    reborn->Show();
    Run(2.0);
    TapAt("PopupReborn", "PanelMain/Buttons/OnClickAddMoreHearts");
    // No ad yet: the countdown goes on.
    Run(1.0);
    EXPECT_EQ(TextAt("PopupReborn", "PanelMain/Dial/TxtTime"), "3");
    Grant(gui::RewardIds::Reborn);
    EXPECT_EQ(hearts->GetTotalHeart(), 10);
    EXPECT_TRUE(Has("reborn"));
    EXPECT_FALSE(reborn->PopupBase->IsShow());
    // Only three seconds were left, so five would have restarted the course had the countdown
    // still been running.
    Run(5.0);
    EXPECT_EQ(Scene(), "Test");

    // Declining restarts the course at once.
    reborn->Show();
    // A new Show starts again from six, so the button to decline needs three seconds to appear.
    Run(3.0);
    TapAt("PopupReborn", "PanelMain/Buttons/OnClickNoThank");
    Frames(1);
    EXPECT_EQ(Scene(), "LoadingScene");
}

TEST_F(DeathTest, TheCountdownHoldsWhileAnAdPlays) {
    bool adOnScreen = false;
    auto* reborn = gui::PopupReborn::Instance();
    // The popup asks whether an ad is showing and the handler answers through the reference. It
    // reads the local flag at each question, so changing the flag is enough to start or end the
    // ad.
    auto asked = reborn->Ads.AskShowing.Subscribe([&adOnScreen](bool& showing) { showing = adOnScreen; });
    reborn->Show();
    Run(2.0);
    TapAt("PopupReborn", "PanelMain/Buttons/OnClickAddMoreHearts");
    adOnScreen = true;
    // Longer than the whole countdown, yet the count stays where the tap found it: 6 - 2 = 4.
    Run(10.0);
    EXPECT_EQ(reborn->secondsLeft(), 4);
    EXPECT_EQ(Scene(), "Test");
    // Closed early: no reward, and the offer runs out its last four seconds.
    adOnScreen = false;
    // After 3.5 of the four seconds the course is still up; one more second passes the end.
    Run(3.5);
    EXPECT_EQ(Scene(), "Test");
    Run(1.0);
    EXPECT_EQ(Scene(), "LoadingScene");
}

TEST_F(DeathTest, PauseHidesTheHudAndItsShopReturnsToTheMenuSkins) {
    Object* hud = &world().Find("Popups")->transform().Find("UI_Hud")->object();
    Build([hud](Object* canvas) {
        gui::LoopPrefabs::Pause(canvas)->HideList = {engine::scene::ObjectHandle(hud)};
    });
    auto* pause = gui::PopupPause::Instance();
    pause->Show();
    EXPECT_FALSE(hud->activeSelf());
    TapAt("PopupPause", "PanelMain/OnClickResume");
    EXPECT_TRUE(hud->activeSelf());
    EXPECT_FALSE(pause->PopupBase->IsShow());
    pause->Show();
    EXPECT_TRUE(world()
                    .Find("PopupPause")
                    ->transform()
                    .Find("PanelMain/OnClickMarketPlace")
                    ->object()
                    .activeInHierarchy());
    TapAt("PopupPause", "PanelMain/OnClickMarketPlace");
    // The wish to open the skins is kept in a static flag, so it is still there after the scene
    // has changed to the menu.
    EXPECT_TRUE(game::frame::GameContext::IsOpenSkin);
    EXPECT_TRUE(Has("inter PopupPause"));
    Frames(1);
    EXPECT_EQ(Scene(), "MenuScene");
}

TEST_F(DeathTest, TheGiftAddsItsGoldToTheStoredMoney) {
    // The amount is set before Show, and the label is checked once the popup is open.
    Build([](Object* canvas) { gui::LoopPrefabs::RewardStart(canvas)->GoldClaim = 120; });
    auto* gift = gui::PopupRewardStart::Instance();
    gift->Show();
    EXPECT_EQ(TextAt("PopupRewardStart", "PanelMain/Gold/TxtGold"), "120");
    const int before = GameModels::GetData().Money;
    TapAt("PopupRewardStart", "PanelMain/Buttons/OnClickClaim");
    EXPECT_EQ(GameModels::GetData().Money, before + 120);
    EXPECT_FALSE(gift->PopupBase->IsShow());
    EXPECT_FALSE(gift->PopupBase->PanelMain->activeSelf());
    // The placement name and the object name differ here as well: PopupStartReward against
    // PopupRewardStart.
    EXPECT_TRUE(Has("inter PopupStartReward"));
}

}  // namespace

namespace {

// The back button (Escape, the phone's, a pad's B) and a pad's Start over the course's screens.
TEST_F(DeathTest, BackClosesTheTopPopupOrPausesAndStartPausesOnlyOverNothing) {
    Build([](Object* canvas) {
        gui::LoopPrefabs::Pause(canvas);
        gui::LoopPrefabs::Settings(canvas, true);
    });
    int paused = 0, started = 0;
    auto* keys = world().CreateObject("UI_BackKey")->AddBehaviour<gui::UI_BackKey>();
    // Called for a back key that finds no popup open; the count shows whether a press went here or
    // to a popup.
    keys->WhenNoPopup = [&] {
        ++paused;
        gui::PopupPause::Instance()->Show();
    };
    keys->OnStart = [&] { ++started; };
    engine::input::Input& in = engine().input();
    in.GamepadAdded(7, "pad");
    // Three devices, one meaning: each entry sets its own key or button up or down, so the loop
    // below can run the same steps for all of them.
    const std::function<void(bool)> presses[] = {
        [&](bool down) { in.SetKey(*engine::input::Input::KeyFromName("Escape"), down); },
        [&](bool down) { in.SetKey(*engine::input::Input::KeyFromName("AC Back"), down); },
        [&](bool down) { in.SetPadButton(7, engine::input::PadButton::East, down); },
    };
    // A frame passes with the key down and another with it up, so each call is one separate press.
    auto press = [&](const std::function<void(bool)>& key) {
        key(true);
        Frames(1);
        key(false);
        Frames(1);
    };
    auto* pause = gui::PopupPause::Instance();
    auto* settings = gui::PopupSettings::Instance();
    for (const auto& back : presses) {
        paused = 0;
        press(back);  // nothing up: the course pauses
        EXPECT_EQ(paused, 1);
        EXPECT_TRUE(pause->PopupBase->IsShow());
        EXPECT_TRUE(engine().clock().Held());
        pause->OnClickSetting();
        press(back);  // the settings over the pause close first
        EXPECT_FALSE(settings->PopupBase->IsShow());
        EXPECT_TRUE(pause->PopupBase->IsShow());
        press(back);  // then the pause, which lets the course go on
        EXPECT_FALSE(pause->PopupBase->IsShow());
        EXPECT_FALSE(engine().clock().Held());
        // Closing the two popups must not also count as a press over nothing, or the pause would
        // come straight back.
        EXPECT_EQ(paused, 1);
    }
    // A death popup is answered, not closed: the key is refused visibly, and no pause stacks
    // over it.
    auto* died = gui::PopupDied::Instance();
    died->Show();
    press(presses[0]);
    EXPECT_EQ(died->PopupBase->refusals(), 1);
    // Even a direct Show is turned down while the death popup is up, not only the one that comes
    // from the back key.
    pause->Show();
    EXPECT_TRUE(died->PopupBase->IsShow());
    EXPECT_FALSE(pause->PopupBase->IsShow());
    EXPECT_EQ(paused, 1);
    in.SetPadButton(7, engine::input::PadButton::Start, true);
    Frames(1);
    in.SetPadButton(7, engine::input::PadButton::Start, false);
    // Start is ignored under a popup; once the respawn button has closed it, the same press
    // counts.
    EXPECT_EQ(started, 0);
    TapAt("PopupDied", "PanelMain/Buttons/OnClickReSpawn");
    in.SetPadButton(7, engine::input::PadButton::Start, true);
    Frames(1);
    EXPECT_EQ(started, 1);
}

}  // namespace
