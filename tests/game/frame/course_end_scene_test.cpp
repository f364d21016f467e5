#include <csignal>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include "content/scenes/scene_table.h"
#include "content/scenes/service_object.h"
#include "engine/scene/templates.h"
#include "engine/ui/button.h"
#include "game/ads/ads_manager.h"
#include "game/analytics/firebase_execute.h"
#include "game/flow/course_end.h"
#include "game/flow/game_manager.h"
#include "game/level/item_finish.h"
#include "game/player/steve_controller.h"
#include "game/progression/first_run.h"
#include "game/progression/popup_skin_watchs.h"
#include "game/save/game_models.h"
#include "game/save/game_save.h"
#include "game/ui/popup_base.h"
#include "game/ui/popup_died.h"
#include "game/ui/popup_rate.h"
#include "game/ui/popup_reborn.h"
#include "game/ui/popup_win.h"
#include "game/ui/ui_gold.h"
#include "services/ads/desktop_ad_network.h"
#include "services/analytics/recording_analytics.h"
#include "services/dispatch/provider.h"
#include "tests/game/frame/frame_fixture.h"

namespace {

using game::frame::GameManager;
using game::frame::GameModels;

// The real game scene, its real wiring, the ad components as the app authors them over the
// desktop ad network, and a course whose finish the test touches with the player's body.
class CourseEndSceneTest : public testing_support::FrameTest {
  protected:
    void SetUp() override {
        FrameTest::SetUp();
        game::analytics::FirebaseExecute::isFirebaseInitialized = false;
        content::scenes::RegisterScenes(world());
        engine().AddPreUpdateHook([this] { queue.Drain(engine().clock().UnscaledNow()); });
        services::ads::AdSettings settings;
        settings.backfillIsOff = true;
        settings.appOpenIsOff = true;
        settings.interOpenIsOff = true;
        content::scenes::ServiceAuthoring::Get().ads = settings;
        network = std::make_unique<services::ads::DesktopAdNetwork>(settings, queue, 3);
        slot =
            std::make_unique<services::dispatch::ScopedProvider<services::ads::MediationSdk>>(network.get());
        engine::scene::Object* holder = world().CreateObject("ZarnExecute");
        world().DontDestroyOnLoad(holder);
        content::scenes::AddServiceComponents(world(), *holder);
        Run(3.5);  // started, loaded
        analytics.AnswerDependencies(services::analytics::DependencyStatus::Available);
        game::progression::FirstRun::Init();
    }
    void TearDown() override {
        FrameTest::TearDown();
        slot.reset();
        network.reset();
    }
    // Course `level` as the highest unlocked one, with a finish gate, played from its start.
    void Play(int level) {
        GameModels::GetData().MaxLevel = level;
        game::frame::ZarnSave::SaveZarnConfig();
        GameModels::SetCurrentLevel(level);
        engine::scene::Templates::Register(GameManager::MapName(), [] {
            engine::scene::Object* course = engine::scene::World::Get().CreateObject("Course");
            engine::scene::World::Get()
                .CreateObject("Finish", course)
                ->AddBehaviour<game::level::Item_Finish>();
            return course;
        });
        world().LoadSceneNow("GameScene");
        manager = GameManager::Existing();
        ASSERT_NE(manager, nullptr);
    }
    void TouchFinish() {
        auto* finish = world().FindObjectOfType<game::level::Item_Finish>();
        ASSERT_NE(finish, nullptr);
        finish->OnTriggerEnter(*game::player::SteveController::Existing()->Body());
    }
    bool Shown(const char* popup) {
        const engine::scene::Object* o = world().Find(popup);
        return o && o->GetBehaviour<game::ui::PopupBase>()->IsShow();
    }
    void Tap(const std::string& root, const std::string& path) {
        engine::scene::Transform* t = world().Find(root)->transform().Find(path);
        ASSERT_NE(t, nullptr) << path;
        t->object().GetBehaviour<engine::ui::Button>()->Tap();
    }

    services::dispatch::MainQueue queue;
    services::analytics::RecordingAnalytics analytics;
    services::dispatch::ScopedProvider<services::analytics::AnalyticsSdk> analyticsSlot{&analytics};
    std::unique_ptr<services::ads::DesktopAdNetwork> network;
    std::unique_ptr<services::dispatch::ScopedProvider<services::ads::MediationSdk>> slot;
    GameManager* manager = nullptr;
};

TEST_F(CourseEndSceneTest, TheWinIsStoredAtTheFinishWithTheTimeToItWhateverComesAfter) {
    Play(4);
    Run(12.5);
    TouchFinish();
    // The rating prompt is up, and the win is already stored with the time to the finish.
    ASSERT_TRUE(Shown("PopupRate"));
    EXPECT_FALSE(Shown("PopupWin"));
    EXPECT_EQ(GameModels::GetData().MaxLevel, 5);
    const game::frame::Leaderboard* record = GameModels::GetLeaderboard(4);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->BestTime, 12);
    EXPECT_TRUE(game::player::SteveController::Existing()->IsFinished());
    // The player takes a while over the stars: the run's clock stays at the finish.
    Run(30.0);
    EXPECT_EQ(manager->TotalTime, 12);
    Tap("PopupRate", "PanelMain/Stars/OnClickStar_3");
    Run(1.0);
    ASSERT_TRUE(Shown("PopupWin"));
    EXPECT_EQ(world()
                  .Find("PopupWin")
                  ->transform()
                  .Find("PanelMain/Times/TIME/TxtTime")
                  ->object()
                  .GetBehaviour<engine::ui::Text>()
                  ->text,
              "00:12");
    EXPECT_EQ(GameModels::GetLeaderboard(4)->BestTime, 12);
    EXPECT_EQ(GameModels::GetData().Leaderboards.size(), 1u);
    EXPECT_EQ(GameModels::GetData().MaxLevel, 5);
}

TEST_F(CourseEndSceneTest, UnderAFullScreenAdTheCourseTakesNoInputAndItsTimeHolds) {
    Play(7);
    Run(3.0);
    auto* ads = game::ads::AdsManager::Existing();
    ASSERT_TRUE(ads && ads->IsInterAvailable());
    ads->ShowInterNoCapping();
    Frames(2);
    ASSERT_NE(network->overlay(), nullptr);
    ASSERT_TRUE(network->overlay()->visible());
    const int time = manager->TotalTime;
    const glm::vec3 at = game::player::SteveController::Existing()->Body()->transform().position();
    // A player pushing the stick and jumping under the ad moves nothing.
    engine().input().SetLeftStick({0.0f, 1.0f});
    for (int i = 0; i < 10; ++i) {
        engine().input().PressButton(engine::input::VirtualButton::Jump);
        Run(0.5);
    }
    EXPECT_EQ(manager->TotalTime, time);
    EXPECT_EQ(game::player::SteveController::Existing()->Body()->transform().position(), at);
    engine().input().SetLeftStick({0.0f, 0.0f});
    ASSERT_TRUE(network->overlay()->Close());
    Run(2.05);
    EXPECT_EQ(manager->TotalTime, time + 2);
}

// With the ad networks off no screen offers an ad as the price of anything: the picked-up
// skin's claim and the ad skins' offer are skipped, triple gold, the skip and the refill hidden.
TEST_F(CourseEndSceneTest, WithTheAdsOffNoScreenOffersAnAdAsAPrice) {
    for (const bool off : {false, true}) {
        SCOPED_TRACE(off ? "ads off" : "ads on");
        game::ads::AdsManager::Existing()->IsOff = off;
        game::progression::PopupSkinWatchs::OfferedThisSession = true;  // not in the way here
        Play(7);
        const auto active = [this](const char* root, const char* path) {
            return world().Find(root)->transform().Find(path)->object().activeInHierarchy();
        };
        game::player::SteveController::Existing()->Death();
        Frames(1);
        ASSERT_TRUE(Shown("PopupDied"));
        EXPECT_EQ(active("PopupDied", "PanelMain/Buttons/OnClickPassThisLevel"), !off);
        world().Find("PopupDied")->GetBehaviour<game::ui::PopupBase>()->Exit();
        game::ui::PopupReborn::Existing()->Show();
        EXPECT_EQ(active("PopupReborn", "PanelMain/Buttons/OnClickAddMoreHearts"), !off);
        game::ui::PopupReborn::Existing()->Cancel();

        manager->SkinClaimId = 5;
        TouchFinish();
        EXPECT_EQ(Shown("PopupSkinClaim"), !off);
        if (!off) {
            Run(3.6);
            Tap("PopupSkinClaim", "PanelMain/OnClickNoThanks");
        }
        ASSERT_TRUE(Shown("PopupWin"));
        EXPECT_EQ(active("PopupWin", "PanelMain/Buttons/OnClickX3Gold"), !off);
    }
}

// The app killed (SIGKILL) at each moment of a course's end in the real game scene keeps
// exactly one win: the unlock, the time to the finish and the run's gold.
TEST_F(CourseEndSceneTest, AKillAtEachMomentAfterTheFinishKeepsExactlyOneWin) {
    struct Case {
        const char* moment;
        int level;
        int skin;
        const char* onScreen;
        bool tripleGoldAd;
    };
    const Case cases[] = {
        {"under the skin claim", 7, 5, "PopupSkinClaim", false},
        {"under the ad skins' offer", 9, 0, "PopupSkinWatchs", false},
        {"under the rating prompt", 4, 0, "PopupRate", false},
        {"on the win screen", 10, 0, "PopupWin", false},
        {"during the triple-gold ad", 11, 0, "PopupWin", true},
    };
    // No checkpoint thread: a forked child has none, and it must not wait for one.
    engine::prefs::Store::Options options;
    options.backgroundCheckpoints = false;
    const auto reopen = [&] {
        ASSERT_TRUE(prefs().Open(dir_.path() / "prefs.db", options));
        game::frame::ZarnSave::ZarnConfig = {};
        game::progression::FirstRun::Load();
    };
    reopen();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.moment);
        // Each run starts the app afresh: the offer has not been made in it.
        game::progression::PopupSkinWatchs::OfferedThisSession = std::string(c.onScreen) != "PopupSkinWatchs";
        const int money = GameModels::GetData().Money;
        const int leaderboards = static_cast<int>(GameModels::GetData().Leaderboards.size());
        const pid_t child = fork();
        if (child == 0) {
            Play(c.level);
            Run(12.5);
            manager->SkinClaimId = c.skin;
            game::ui::UI_Gold::Existing()->SetTotalGoldClaim(250);
            TouchFinish();
            Frames(2);
            if (!Shown(c.onScreen)) _exit(1);
            if (c.tripleGoldAd) {
                // The win screen's interstitial first, then the rewarded ad for triple gold.
                if (network->overlay() && network->overlay()->visible())
                    network->overlay()->CloseWhenAllowed();
                Run(3.5);
                Tap("PopupWin", "PanelMain/Buttons/OnClickX3Gold");
                Run(1.0);
                if (!network->overlay() || !network->overlay()->visible()) _exit(2);
            }
            kill(getpid(), SIGKILL);
        }
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "the moment was not reached: " << status;
        reopen();
        const auto& data = GameModels::GetData();
        EXPECT_EQ(data.MaxLevel, c.level + 1);
        EXPECT_EQ(data.Money, money + 250);
        ASSERT_NE(GameModels::GetLeaderboard(c.level), nullptr);
        EXPECT_EQ(GameModels::GetLeaderboard(c.level)->BestTime, 12);
        EXPECT_EQ(static_cast<int>(data.Leaderboards.size()), leaderboards + 1);
    }
}

}  // namespace
