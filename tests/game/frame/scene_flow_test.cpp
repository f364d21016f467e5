/*
 * Loads the real scenes one after another and checks the way from the splash through the menu and
 * the loading scene into a course, and back when the course cannot be loaded. The fixture puts a
 * recording social SDK in place and registers the scenes; tests that need the order of events call
 * RecordHooks before they load, and then compare the list of names it fills. Time moves only
 * through Run and Frames, so waits are pinned down by a check just before and one just after.
 * Tests that enter past the splash mostly prepare the save themselves with FirstRun::Init.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/scenes/game_scene.h"
#include "content/scenes/menu_scene.h"
#include "content/scenes/scene_table.h"
#include "engine/scene/templates.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/flow/game_handle.h"
#include "game/flow/game_manager.h"
#include "game/flow/menu_manager.h"
#include "game/flow/zarn_execute.h"
#include "game/progression/first_run.h"
#include "game/save/game_models.h"
#include "game/ui/popup_confirm.h"
#include "game/ui/ui_button_start.h"
#include "services/social/recording_social_sdk.h"
#include "tests/game/frame/frame_fixture.h"

namespace {

using game::frame::GameEnum;
using game::frame::GameManager;
using game::frame::GameModels;
using game::frame::ZarnSave;

class SceneFlowTest : public testing_support::FrameTest {
  protected:
    void SetUp() override {
        FrameTest::SetUp();
        // Installed before a scene can load, so that the start-up calls reach the recorder. The
        // former SDK is kept to be put back at the end.
        previousSocial_ = services::social::SocialSdk::Install(&social);
        content::scenes::RegisterScenes(world());
    }
    void TearDown() override {
        // The base fixture is torn down while the recorder is still installed. The former SDK must
        // be back before this fixture is destroyed, or the installed pointer would outlive the
        // member it points to.
        FrameTest::TearDown();
        services::social::SocialSdk::Install(previousSocial_);
    }
    const std::string& Scene() { return world().activeSceneName(); }
    // A failed ASSERT leaves only this helper, not the test that called it, so the test goes on
    // with the failure recorded.
    void Tap(const char* name) {
        engine::scene::Object* o = world().Find(name);
        ASSERT_NE(o, nullptr) << name;
        ASSERT_NE(o->GetBehaviour<engine::ui::Button>(), nullptr) << name;
        o->GetBehaviour<engine::ui::Button>()->Tap();
    }
    // The menu's and the course's events recorded by name, from the moment each scene is
    // built (before anything in it wakes), beside the scenes' own wiring.
    void RecordHooks() {
        // Takes the place of the builder that SetUp registered under the same name, so RecordHooks
        // has to run before the scene is loaded. The real builder is still called first, because
        // the events to subscribe to exist only after it.
        world().RegisterScene("MenuScene", [this](engine::scene::World& w) {
            content::scenes::BuildMenuScene(w);
            auto* menu = w.FindObjectOfType<game::frame::MenuManager>(true);
            ASSERT_NE(menu, nullptr);
            const std::pair<engine::core::Signal<>*, const char*> events[] = {
                {&menu->Opened, "soundMenu"},
                {&menu->Started, "adsShowOpenAds"},
                {&menu->SettingsClicked, "showPopupSettings"},
                {&menu->SkinClicked, "showPopupSkin"},
                {&menu->MapClicked, "showPopupMap"},
                {&menu->LeaderboardClicked, "showPopupLeaderboard"},
                {&menu->DailyRewardClicked, "showPopupDailyReward"},
                {&menu->AnimalClicked, "showPopupAnimal"},
                {&menu->ChallengesClicked, "showPopupChallenges"},
            };
            for (auto [event, name] : events) Record(*event, name);
            for (auto* start : w.FindObjectsOfType<game::ui::UI_ButtonStart>(true))
                Record(start->Pressed, "adsShowButtonStart");
        });
        world().RegisterScene("GameScene", [this](engine::scene::World& w) {
            content::scenes::BuildGameScene(w);
            Record(w.FindObjectOfType<GameManager>(true)->CourseStarted, "courseStarted");
        });
    }
    void Record(engine::core::Signal<>& event, const char* name) {
        // The name is copied into the callback, which therefore does not depend on the caller's
        // pointer when the event fires later.
        recorded += event.Subscribe([this, n = std::string(name)] { calls.push_back(n); });
    }
    static void RegisterCourse(const std::string& name) {
        // The object is made under a different name from its template, so a test that finds
        // "Level_4" in the scene also proves that the loader named it.
        engine::scene::Templates::Register(
            name, [name] { return engine::scene::World::Get().CreateObject(name + " template"); });
    }

    services::social::RecordingSocialSdk social;
    std::vector<std::string> calls;
    // Declared after calls and so destroyed before it: the connections are gone before the list
    // their callbacks write to.
    engine::core::Connections recorded;

  private:
    services::social::SocialSdk* previousSocial_ = nullptr;
};

TEST_F(SceneFlowTest, SplashPreparesTheSaveFillsTheBarThenOpensTheMenu) {
    world().LoadSceneNow(content::scenes::kFirstScene);
    EXPECT_TRUE(ZarnSave::ZarnConfig.IsFirst && ZarnSave::ZarnConfig.IsSecond);
    EXPECT_EQ(GameModels::GetData().MaxLevel, 1);
    // The splash's wiring hands in the catalogues: the starter skin and pet are owned.
    EXPECT_EQ(ZarnSave::ZarnConfig.SkinData->Owners.size(), 1u);
    EXPECT_EQ(ZarnSave::ZarnConfig.AnimalData->Owners, std::vector<int>{0});
    auto* bar = world().Find("ProgressBar")->GetBehaviour<engine::ui::Image>();
    ASSERT_NE(bar, nullptr);
    Run(0.1);
    EXPECT_EQ(bar->fillAmount, 0.0f);  // still in the 0.1-second pause
    // 1.6 s in all, 1.5 s of it after the pause: the bar must be past half and not yet nearly
    // full.
    Run(1.5);
    EXPECT_GT(bar->fillAmount, 0.5f);
    EXPECT_LT(bar->fillAmount, 0.95f);
    Run(1.45);  // 3.05 s
    EXPECT_EQ(Scene(), content::scenes::kFirstScene);
    // 3.15 s in all, so the change of scene has to fall between the checks at 3.05 s and here.
    Run(0.1);
    EXPECT_EQ(Scene(), "MenuScene");
}

TEST_F(SceneFlowTest, DevelopmentSwitchesWipeTheStoreAndSetTheCourse) {
    // A played save and a rating give the reset something to wipe: neither the 30 nor the rating
    // may come through, and the 7 read below can only be the one set by devLevel.
    prefs().SetString(ZarnSave::kConfigKey, R"({"GameData":{"MaxLevel":30},"IsFirst":true,"IsSecond":true})");
    prefs().SetInt("rating", 1);
    auto& launch = game::frame::LaunchOptions::Get();
    launch.devReset = true;
    launch.devLevel = 7;
    world().LoadSceneNow(content::scenes::kFirstScene);
    EXPECT_FALSE(prefs().HasKey("rating"));
    EXPECT_EQ(GameModels::GetData().MaxLevel, 7);
    EXPECT_EQ(ZarnSave::ZarnConfig.SkinData->Owners.size(), 1u);

    // Starts over within the same test. The switches are set again after the reset and before the
    // load that acts on them.
    ResetProcessState();
    game::frame::LaunchOptions::Get().devReset = true;
    game::frame::LaunchOptions::Get().devFull = true;
    world().LoadSceneNow(content::scenes::kFirstScene);
    // The full switch gives what a development first run gives: all 20 skins and course 55.
    EXPECT_EQ(ZarnSave::ZarnConfig.SkinData->Owners.size(), 20u);
    EXPECT_EQ(GameModels::GetData().MaxLevel, 55);
}

TEST_F(SceneFlowTest, ZarnExecuteStartsTheSocialSdkOnceAndLivesAcrossLoads) {
    // Holds back the SDK's ready answer, so the test can look at the calls between the start and
    // the activation.
    social.completeInitAtOnce = false;
    world().LoadSceneNow(content::scenes::kFirstScene);
    EXPECT_EQ(social.calls, std::vector<std::string>{"Init"});
    social.CompleteInit();  // activation is reported only once the SDK is ready
    EXPECT_EQ(social.calls, (std::vector<std::string>{"Init", "ActivateApp"}));

    auto* first = game::frame::ZarnExecute::Instance();
    world().LoadSceneNow("MenuScene");
    ASSERT_EQ(game::frame::ZarnExecute::Instance(), first);
    // Being in the persistent scene is what lets the object outlast the loads.
    EXPECT_EQ(&first->object().scene(), &world().persistentScene());

    // A second one, from a scene that carries one too, does nothing.
    world().CreateObject("Another")->AddBehaviour<game::frame::ZarnExecute>();
    world().LoadSceneNow("LoadingScene");
    // Still just Init and ActivateApp: neither the extra object nor the further load made an SDK
    // call.
    EXPECT_EQ(social.calls.size(), 2u);
    EXPECT_EQ(world().FindObjectsOfType<game::frame::ZarnExecute>().size(), 1u);

    // The session's play clock rides on the same object and counts on across loads.
    auto* clock = first->object().GetBehaviour<game::frame::GameHandle>();
    ASSERT_NE(clock, nullptr);
    Frames(1);  // the clock starts with the first frame
    // Zeroed after that first frame, so that the sum is known: 3 s before the load and 2 s after
    // it make the 5 checked below. A clock that restarted with the scene would show less.
    clock->TotalTime = 0;
    Run(3.0);
    world().LoadSceneNow("MenuScene");
    Run(2.0);
    EXPECT_EQ(game::frame::GameHandle::Instance(), clock);
    EXPECT_EQ(clock->TotalTime, 5);
}

TEST_F(SceneFlowTest, AnInitialisedSdkOnlyHearsTheActivation) {
    // An SDK that is ready beforehand must not be initialised a second time, so Init is missing
    // from the list.
    social.initialized = true;
    world().LoadSceneNow(content::scenes::kFirstScene);
    EXPECT_EQ(social.calls, std::vector<std::string>{"ActivateApp"});
}

TEST_F(SceneFlowTest, MenuPlaysItsMusicAndEachButtonOpensItsPopup) {
    RecordHooks();
    // The test enters at the menu, past the splash that would otherwise prepare the save.
    game::progression::FirstRun::Init();
    world().LoadSceneNow("MenuScene");
    // Opened fires during the load itself, while Started needs the first frame, which is why the
    // list is compared twice.
    EXPECT_EQ(calls, std::vector<std::string>{"soundMenu"});
    Frames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"soundMenu", "adsShowOpenAds"}));
    // Drops the two start-up events, so that the final list holds the taps alone, one event for
    // each in tap order.
    calls.clear();
    Tap("OnClickSetting");
    // The skins and pets are open; the buttons of screens still to come wait hidden, already
    // bound to their operations.
    for (const char* button : {"OnClickSkin", "OnClickMap", "OnClickLeaderboard", "OnClickDailyReward",
                               "OnClickAnimal", "OnClickChallenges"}) {
        engine::scene::Transform* t = world().Find("Canvas")->transform().Find(button);
        ASSERT_NE(t, nullptr) << button;
        engine::scene::Object* o = &t->object();
        EXPECT_TRUE(o->activeSelf()) << button;
        o->SetActive(true);
        Tap(button);
    }
    EXPECT_EQ(calls, (std::vector<std::string>{"showPopupSettings", "showPopupSkin", "showPopupMap",
                                               "showPopupLeaderboard", "showPopupDailyReward",
                                               "showPopupAnimal", "showPopupChallenges"}));
}

TEST_F(SceneFlowTest, MenuOpensTheSkinsWhenThePauseShopAskedForThem) {
    RecordHooks();
    game::progression::FirstRun::Init();
    // A one-time request that outlives the change of scene because it is static. The menu must
    // clear it when it answers, or each later visit would open the skins again.
    game::frame::GameContext::IsOpenSkin = true;
    world().LoadSceneNow("MenuScene");
    // Once the scene's popups are awake.
    Frames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"soundMenu", "showPopupSkin", "adsShowOpenAds"}));
    EXPECT_FALSE(game::frame::GameContext::IsOpenSkin);
}

TEST_F(SceneFlowTest, StartButtonGoesThroughLoadingIntoTheHighestCourse) {
    RecordHooks();
    game::progression::FirstRun::Init();
    GameModels::GetData().MaxLevel = 4;
    // Set to the other game type on purpose, so that the Parkour check below shows that the start
    // button sets it.
    GameManager::GameType = GameEnum::GameType::ElderDragon;
    RegisterCourse("Level_4");
    world().LoadSceneNow("MenuScene");
    Frames(1);
    Tap("UI_ButtonStart");
    Frames(1);
    EXPECT_EQ(Scene(), "LoadingScene");
    EXPECT_EQ(GameManager::GameType, GameEnum::GameType::Parkour);
    // The test stored only the highest course; the tap is what made it the current one.
    EXPECT_EQ(GameModels::GetCurrentLevel(), 4);
    // Still loading after 1.9 s and through after 2.05 s, which puts the wait at about 2 s.
    Run(1.9);
    EXPECT_EQ(Scene(), "LoadingScene");
    Run(0.15);
    ASSERT_EQ(Scene(), "GameScene");
    engine::scene::Object* course = world().Find("Level_4");
    ASSERT_NE(course, nullptr);
    EXPECT_TRUE(course->activeInHierarchy());
    EXPECT_EQ(course->parent(), nullptr);
    EXPECT_EQ(GameManager::Instance()->Map(), course);
    // Only its presence is checked, since the menu's own events stand in the same list.
    EXPECT_NE(std::find(calls.begin(), calls.end(), "adsShowButtonStart"), calls.end());
}

TEST_F(SceneFlowTest, GameSceneRaisesItsEventsInOrderAndCountsTheRun) {
    RecordHooks();
    game::progression::FirstRun::Init();
    RegisterCourse("Level_1");
    RegisterCourse("Level_ElderDragon");
    world().LoadSceneNow("GameScene");
    EXPECT_EQ(calls, std::vector<std::string>{"courseStarted"});
    GameManager* manager = GameManager::Instance();
    EXPECT_EQ(manager->object().name(), "GameManager");
    Run(5.0);
    EXPECT_EQ(manager->TotalTime, 5);
    // Values left on the old manager, which the next load must not carry over.
    manager->NumberDie = 2;
    manager->SkinClaimId = 3;
    // TotalTime is counted by one of the manager's coroutines, so stopping them holds it at 5
    // while 2 s more go by.
    manager->StopAllCoroutines();  // as the win popup does: the time freezes
    Run(2.0);
    EXPECT_EQ(manager->TotalTime, 5);

    // The same course again (the rebirth popup's decline): fresh counters, same game type.
    GameManager::GameType = GameEnum::GameType::ElderDragon;
    world().LoadSceneNow("GameScene");
    // The load builds a new manager, so the pointer has to be fetched again.
    manager = GameManager::Instance();
    EXPECT_EQ(manager->TotalTime, 0);
    EXPECT_EQ(manager->NumberDie, 0);
    EXPECT_EQ(manager->SkinClaimId, 0);
    EXPECT_EQ(GameManager::GameType, GameEnum::GameType::ElderDragon);
}

TEST_F(SceneFlowTest, AMissingOrUnreadableCourseSendsThePlayerBackToTheMenuWithAOneButtonNotice) {
    game::progression::FirstRun::Init();
    struct Case {
        int level;
        std::string reason;
    };
    // One course has a template that fails with a given reason and the other has no template, so
    // the two rows take the two ways a course can fail. The reason must turn up word for word in
    // the log.
    engine::scene::Templates::RegisterBroken("Level_7", "Level_7.json: (file): not valid course text");
    for (const Case& c :
         {Case{99, "no template named Level_99"}, Case{7, "Level_7.json: (file): not valid course text"}}) {
        GameModels::SetCurrentLevel(c.level);
        // Emptied for each row, so the line found below belongs to this course.
        logs.clear();
        world().LoadSceneNow("GameScene");
        EXPECT_EQ(GameManager::Instance()->Map(), nullptr);
        const std::string name = "Level_" + std::to_string(c.level);
        EXPECT_NE(std::find(logs.begin(), logs.end(),
                            "[GameManager] - course " + name + " cannot be loaded: " + c.reason +
                                "; back to the menu"),
                  logs.end())
            << name;
        // The load itself ends with the game scene up and no map; the way back to the menu takes
        // frames to happen.
        Frames(2);
        ASSERT_EQ(Scene(), "MenuScene");
        auto* box = game::ui::PopupConfirm::Existing();
        ASSERT_NE(box, nullptr);
        EXPECT_TRUE(box->PopupBase->IsShow());
        EXPECT_EQ(box->TxtMessage->text, "THIS COURSE COULD NOT BE LOADED. PLEASE TRY ANOTHER ONE.");
        EXPECT_FALSE(box->ButtonNo->activeSelf());
        EXPECT_TRUE(box->ButtonYes->activeSelf());
        // Answers the notice with its only visible button before the menu is visited again.
        box->OnClickYes();
        // Told once: the next visit of the menu opens no box.
        world().LoadSceneNow("MenuScene");
        Frames(2);
        EXPECT_FALSE(game::ui::PopupConfirm::Instance()->PopupBase->IsShow());
    }
}

TEST_F(SceneFlowTest, GameManagerTestSwitchRunsTheFirstStartInsteadOfACourse) {
    prefs().SetInt("rating", 1);
    RegisterCourse("Level_1");
    // A bare scene with nothing but the manager. No splash runs here to hand in the catalogues, so
    // the builder does it.
    world().RegisterScene("DevGame", [](engine::scene::World& w) {
        auto* manager = w.CreateObject("GameManager")->AddBehaviour<GameManager>();
        manager->IsTest = true;
        manager->Catalogues = game::progression::FirstRun::Catalogues();
    });
    world().LoadSceneNow("DevGame");
    EXPECT_FALSE(prefs().HasKey("rating"));
    EXPECT_TRUE(ZarnSave::ZarnConfig.IsFirst);
    EXPECT_EQ(prefs().GetInt("current_level"), 1);
    // A template of that name is registered, so its absence shows that the course was skipped and
    // not that it failed to load.
    EXPECT_EQ(world().Find("Level_1"), nullptr);
}

TEST_F(SceneFlowTest, EveryScenePutsUpBothPools) {
    for (const char* scene : {"SplashScene", "MenuScene", "LoadingScene", "GameScene"}) {
        world().LoadSceneNow(scene);
        // Looked for before a single frame has run, so the pools must come up with the load
        // itself.
        EXPECT_NE(world().Find("Pools"), nullptr) << scene;
        EXPECT_NE(world().Find("Pool_Sound"), nullptr) << scene;
    }
}

}  // namespace
