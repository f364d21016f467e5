/*
 * Plays the boss course from the first fireball to the victory screen, and the menu gate that
 * leads to it. The fixture holds the player, the recorded deaths and the connections; MakeDragon
 * adds a dragon whose number of explosions sets the length of its death. Two clocks matter: Now
 * reads unscaled time, while the clock's Time slows down with the time scale. Winning comes in two
 * steps that the tests keep apart: the Won event stores the result, and the end of the dragon's
 * death opens the victory.
 */
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/courses/course_templates.h"
#include "content/scenes/scene_wiring.h"
#include "engine/anim/animator.h"
#include "engine/anim/standard_controller.h"
#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/pool/pool.h"
#include "engine/scene/templates.h"
#include "engine/ui/text.h"
#include "game/base/pool_utils.h"
#include "game/flow/game_manager.h"
#include "game/level/item_water.h"
#include "game/level/level_events.h"
#include "game/modes/elder_dragon.h"
#include "game/modes/elder_dragon_prefabs.h"
#include "game/modes/enemy_bullet_fire_ball.h"
#include "game/modes/level_elder_dragon.h"
#include "game/modes/popup_elder_dragon.h"
#include "game/modes/ui_button_elder_dragon.h"
#include "game/modes/ui_tutorial_elder_dragon.h"
#include "game/progression/first_run.h"
#include "game/progression/star_models.h"
#include "game/save/game_models.h"
#include "game/sound/sound_settings.h"
#include "game/ui/popup_confirm.h"
#include "game/ui/popup_died.h"
#include "game/ui/ui_gold.h"
#include "game/ui/ui_hud.h"
#include "tests/game/ui/loop_fixture.h"

namespace {

using engine::scene::Object;
using game::frame::GameEnum;
using game::frame::GameManager;
using game::frame::GameModels;
namespace modes = game::modes;

// The boss course's pieces on a test scene: the pools with the fireball, a player standing
// at the origin (its aim point a block above its feet), and the course's screens.
class ElderDragonTest : public testing_support::LoopTest {
  protected:
    void SetUp() override {
        LoopTest::SetUp();
        content::courses::RegisterItemTemplates();
        world().CreateObject("Pools")->AddBehaviour<engine::pool::Pool>("Pools");
        player_ = world().CreateObject("Player");
        player_->SetTag("Player");
        auto* level = world().CreateObject("LevelEvents")->AddBehaviour<game::level::LevelEvents>();
        // The asker passes a pointer by reference and gets the test's player back in it, so a
        // dragon has someone to aim at.
        wiring += level->AskPlayerBody.Subscribe(
            [this](engine::scene::Transform*& body) { body = &player_->transform(); });
        wiring += level->PlayerKilled.Subscribe([this](game::frame::DeathCause c) {
            ++deaths;
            cause = c;
        });
        wiring += level->StartPlaced.Subscribe([this](engine::scene::Transform& t) { begin = &t.object(); });
    }
    // The connections go first, since their callbacks use this fixture and objects of the scene.
    // The time scale is reset because a test may end in slow motion, and both steps need the
    // engine that the base then takes down.
    void TearDown() override {
        wiring.Clear();
        engine().clock().SetTimeScale(1.0f);
        LoopTest::TearDown();
    }

    // Builds a dragon at (0, 10, 20) with its gun tip at (0, 13, 16). The build scope stays open
    // until the return, so all references are set within it. The camera and the explosions start
    // inactive, because the tests read their activation as the progress of the death. With 0
    // explosions the list stays empty.
    modes::ElderDragon* MakeDragon(int explosions) {
        engine::scene::World::BuildScope scope(world());
        Object* o = world().CreateObject("ElderDragon");
        o->transform().SetPosition({0, 10, 20});
        o->AddBehaviour<engine::anim::Animator>()->controller = engine::anim::StandardController();
        auto* dragon = o->AddBehaviour<modes::ElderDragon>();
        Object* tip = world().CreateObject("GunTip", o);
        tip->transform().SetPosition({0, 13, 16});
        dragon->GunTip = tip;
        Object* camera = world().CreateObject("DeathCamera", o);
        camera->SetActive(false);
        dragon->Camera = camera;
        for (int i = 0; i < explosions; ++i) {
            Object* e = world().CreateObject("Explosion_" + std::to_string(i), o);
            e->SetActive(false);
            dragon->ExplosionList.emplace_back(e);
        }
        return dragon;
    }
    // Fireballs that went back to the pool are not expected here: the victory test wants this list
    // empty once its ball has vanished.
    std::vector<modes::EnemyBullet_FireBall*> Flying() {
        return world().FindObjectsOfType<modes::EnemyBullet_FireBall>();
    }
    // Unscaled seconds, so a span measured with it keeps its length during slow motion.
    double Now() { return engine().clock().UnscaledTime(); }

    engine::core::Connections wiring;
    Object* player_ = nullptr;
    Object* begin = nullptr;
    int deaths = 0;
    // Starts as a cause that no fireball gives, so reading Fireball later proves that the event
    // set it.
    game::frame::DeathCause cause = game::frame::DeathCause::Fell;
};

TEST_F(ElderDragonTest, FireballsComeWholeSecondsApartAtTheAimPointAndOneThatMissesReturnsTenSecondsLater) {
    // A fixed seed makes the random waits the same on each run.
    engine::core::Random::Seed(3);
    modes::ElderDragon* dragon = MakeDragon(1);
    const double start = Now();
    std::vector<double> launches;
    engine::scene::Handle<modes::EnemyBullet_FireBall> first;
    double firstLaunch = 0.0, firstReturn = -1.0;
    // With waits of at most 11 s, 70 s leave room for six launches even in the slowest case, more
    // than the five required below.
    while (Now() - start < 70.0) {
        // The world advances one frame at a time, because a launch is recognised by the ball still
        // being at the gun tip.
        Frames(1);
        for (modes::EnemyBullet_FireBall* ball : Flying()) {
            // Just launched: still at the gun tip (a pooled one may be back out in the frame
            // it returned).
            const glm::vec3 tip = dragon->GunTip->transform().position();
            if (glm::length(ball->transform().position() - tip) > 0.01f) continue;
            launches.push_back(Now() - start);
            // With the player at the origin the aim point is (0, 1, 0). From the tip that is (0,
            // -12, -16), of length 20, so the expected direction is (0, -0.6, -0.8).
            const glm::vec3 aim = player_->transform().position() + glm::vec3(0, 1, 0);
            EXPECT_LT(glm::length(ball->dir() - glm::normalize(aim - tip)), 1e-4f);
            // The first ball is followed through a handle to time its whole flight; a firstReturn
            // below zero means it has not gone back yet.
            if (!first) {
                first = ball;
                firstLaunch = Now();
            }
        }
        if (first && firstReturn < 0.0 && !first->object().activeSelf()) {
            firstReturn = Now();
            EXPECT_FALSE(first->isMove());
        }
    }
    ASSERT_GE(launches.size(), 5u);
    // The first after 5 to 11 s, then 5 to 11 whole seconds apart (one frame of slack).
    double previous = 0.0;
    // `previous` starts at 0, the moment the dragon was made, so the first wait is held to the
    // same limits as the gaps between launches.
    for (double t : launches) {
        const double gap = t - previous;
        EXPECT_GE(gap, 5.0 - 0.02) << t;
        EXPECT_LE(gap, 11.0 + 0.02) << t;
        EXPECT_NEAR(gap, std::round(gap), 0.02) << t;
        previous = t;
    }
    // Nothing stops a fireball that misses: it flies on until it goes back to its pool.
    ASSERT_GT(firstReturn, 0.0);
    EXPECT_NEAR(firstReturn - firstLaunch, modes::EnemyBullet_FireBall::kLifeSeconds, 0.02);
    // The player object has no collider here, so no ball can hit it, however well aimed.
    EXPECT_EQ(deaths, 0);
}

TEST_F(ElderDragonTest, AFireballThatTouchesThePlayerKillsItAndGoesBackAtOnce) {
    MakeDragon(1);
    Object* o = game::frame::PoolUtils::Spawn(modes::EnemyBullet_FireBall::kTemplate, {0, 5, 0},
                                              glm::quat(1, 0, 0, 0));
    ASSERT_NE(o, nullptr);
    auto* ball = o->GetBehaviour<modes::EnemyBullet_FireBall>();
    ball->Action({0, -1, 0});
    Object* block = world().CreateObject("Block");
    // The block has no "Player" tag, so its touch must leave the ball active and flying.
    ball->OnTriggerEnter(*block);
    EXPECT_TRUE(o->activeSelf()) << "only the player stops it";
    Run(0.5);
    // The ball was sent straight down from a height of 5, so after half a second it has dropped by
    // half its Speed.
    EXPECT_NEAR(o->transform().position().y, 5.0f - 0.5f * ball->Speed, 0.2f);
    ball->OnTriggerEnter(*player_);
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(cause, game::frame::DeathCause::Fireball);  // the death popup names it
    EXPECT_FALSE(o->activeSelf());
}

TEST_F(ElderDragonTest, FourExplosionsSpanOneAndAHalfGameSecondsInSlowMotionThenTheVictoryOpens) {
    game::sound::SoundSettings::SetSound(false);
    GameManager::GameType = GameEnum::GameType::ElderDragon;
    Build([](Object* canvas) { modes::ElderDragonPrefabs::Victory(canvas, {}); });
    modes::ElderDragon* dragon = MakeDragon(4);
    content::scenes::WireDragon(*dragon, wiring);
    // A fireball in flight when the dragon dies vanishes with it.
    Object* ball = game::frame::PoolUtils::Spawn(modes::EnemyBullet_FireBall::kTemplate, {0, 12, 15},
                                                 glm::quat(1, 0, 0, 0));
    ball->GetBehaviour<modes::EnemyBullet_FireBall>()->Action({0, 0, -1});
    // Two frames put the ball in flight before the dragon dies.
    Frames(2);

    // The checks up to the time scale run with no frame in between, so Death itself must clear the
    // ball, switch the camera on and slow the clock.
    dragon->Death();
    EXPECT_FALSE(ball->activeSelf());
    EXPECT_TRUE(dragon->Camera->activeSelf());
    EXPECT_FLOAT_EQ(engine().clock().TimeScale(), modes::ElderDragon::kSlowMotion);
    // Both clocks are read at the moment of death. At 0.3 of normal speed, 1.5 game seconds last 5
    // real ones, and that is the span expected between the first and the last explosion.
    const double real0 = Now(), game0 = engine().clock().Time();
    // -1 marks an event not seen yet, so each time is taken in the first frame that shows it.
    std::vector<double> realAt(4, -1.0), gameAt(4, -1.0);
    double normalAt = -1.0, victoryAt = -1.0;
    auto* victory = modes::PopupElderDragon::Instance();
    // The sequence takes about 5 s of slow motion and 1.5 s at normal speed, 6.5 real seconds in
    // all, so 9 is enough to see its end.
    while (Now() - real0 < 9.0) {
        Frames(1);
        for (std::size_t i = 0; i < 4; ++i)
            if (realAt[i] < 0.0 && dragon->ExplosionList[i]->activeSelf()) {
                realAt[i] = Now() - real0;
                gameAt[i] = engine().clock().Time() - game0;
            }
        // Normal speed comes back with the fourth explosion at 1.5 game seconds. By then the index
        // has passed all four entries and the animator is in "Die".
        if (normalAt < 0.0 && engine().clock().TimeScale() == 1.0f) {
            normalAt = engine().clock().Time() - game0;
            EXPECT_EQ(dragon->index(), 4);
            EXPECT_EQ(dragon->object().GetBehaviour<engine::anim::Animator>()->currentState(), "Die");
        }
        if (victoryAt < 0.0 && victory->isShown()) {
            victoryAt = engine().clock().Time() - game0;
            EXPECT_FALSE(dragon->Camera->activeSelf());
        }
    }
    // Explosion i is due at 0.5 * i game seconds: 0, 0.5, 1.0 and 1.5.
    for (std::size_t i = 0; i < 4; ++i) EXPECT_NEAR(gameAt[i], 0.5 * static_cast<double>(i), 0.03) << i;
    EXPECT_NEAR(realAt[3] - realAt[0], 5.0, 0.05);
    EXPECT_NEAR(normalAt, 1.5, 0.03);
    EXPECT_NEAR(victoryAt - normalAt, 1.5, 0.03);
    EXPECT_EQ(Sounds("sfx_tnt_explosion"), 4);
    EXPECT_TRUE(Flying().empty());
}

TEST_F(ElderDragonTest, LeavingDuringTheSlowMotionGivesTheNormalSpeedBack) {
    modes::ElderDragon* dragon = MakeDragon(3);
    dragon->Death();
    // Half a second ends before the third explosion, due at 1.0 game seconds, so the slow motion
    // is still on when the scene changes.
    Run(0.5);
    world().LoadSceneNow("Other");
    // The time scale belongs to the engine's clock and not to the scene, so leaving has to reset
    // it or the next scene would run slowly.
    EXPECT_FLOAT_EQ(engine().clock().TimeScale(), 1.0f);
}

TEST_F(ElderDragonTest, TheCounterReadsEachFirePutOutAndTheCageOpensAtTheLast) {
    Object* cage = nullptr;
    std::vector<game::level::Item_Water*> waters;
    Object* start = nullptr;
    Build([&](Object* canvas) {
        modes::ElderDragonPrefabs::Tutorial(canvas);
        Object* root = world().CreateObject("Level_ElderDragon");
        auto* level = root->AddBehaviour<modes::LevelElderDragon>();
        start = world().CreateObject("StartPoint", root);
        level->StevePosition = start;
        cage = world().CreateObject("Cage", root);
        level->Cage = cage;
        // Each water gets a fire of its own and joins the level's list, whose three entries give
        // the "/3" of the counter.
        for (int i = 0; i < 3; ++i) {
            auto* w = world()
                          .CreateObject("Water_" + std::to_string(i), root)
                          ->AddBehaviour<game::level::Item_Water>();
            w->Fire = world().CreateObject("Fire_" + std::to_string(i), root);
            waters.push_back(w);
            level->WaterList.emplace_back(w);
        }
    });
    Frames(1);
    // The level has announced its StevePosition as the starting place within the first frame.
    EXPECT_EQ(begin, start);
    auto counter = [&] { return TextAt("UI_Tutorial_ElderDragon", "Magma/TxtNumberMagma"); };
    auto panel = [&](int i) {
        return world()
            .Find("UI_Tutorial_ElderDragon")
            ->transform()
            .Find("Tutorial_" + std::to_string(i))
            ->object()
            .activeSelf();
    };
    Object* hand = &world().Find("UI_Tutorial_ElderDragon")->transform().Find("HandTutorial")->object();
    EXPECT_EQ(counter(), "DESTROY <color=green>0/3</color>");
    EXPECT_TRUE(panel(0));
    EXPECT_FALSE(panel(1));
    EXPECT_TRUE(hand->activeSelf());
    const char* expected[] = {"DESTROY <color=green>1/3</color>", "DESTROY <color=green>2/3</color>",
                              "DESTROY <color=green>3/3</color>"};
    // The cage is checked before each touch, so it must still be closed at 2/3. For i = 1 the
    // second water makes the counter 2/3, and touching the first again must leave it there.
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(cage->activeSelf()) << i;
        waters[static_cast<std::size_t>(i)]->OnTriggerEnter(*player_);
        waters[0]->OnTriggerEnter(*player_);  // the first water again counts nothing
        EXPECT_EQ(counter(), expected[i]);
    }
    EXPECT_FALSE(cage->activeSelf());
    // The last fire also changes the tutorial's panel from the first to the second.
    EXPECT_FALSE(panel(0));
    EXPECT_TRUE(panel(1));
    Run(8.1);
    EXPECT_FALSE(hand->activeSelf());
}

TEST_F(ElderDragonTest, TheEggStoresTheBossOnceAndRecordsNoTimeGoldOrChallenge) {
    Progress(55, 55);
    GameModels::SetMoney(500);
    game::sound::SoundSettings::SetSound(false);
    GameManager::GameType = GameEnum::GameType::ElderDragon;
    Object* hud = nullptr;
    // The HUD is handed to the victory popup, which has to hide it when it shows.
    Build([&](Object* canvas) {
        hud = &game::ui::UiPrefabs::Hud(canvas)->object();
        modes::ElderDragonPrefabs::Victory(canvas, {hud});
        game::ui::LoopPrefabs::Died(canvas);
    });
    content::scenes::WireBoss(world(), wiring);
    GameManager* manager = nullptr;
    // A course to load, or the manager would send the player back to the menu with no clock.
    engine::scene::Templates::Register(GameManager::MapName(),
                                       [] { return engine::scene::World::Get().CreateObject("Course"); });
    {
        engine::scene::World::BuildScope scope(world());
        manager = world().CreateObject("GameManager")->AddBehaviour<GameManager>();
    }
    // No explosions, as this test is about what gets stored and not about the timing of the
    // blasts.
    modes::ElderDragon* dragon = MakeDragon(0);
    content::scenes::WireDragon(*dragon, wiring);
    // The run has 120 gold to claim. The boss pays none of it, so Money must still be 500 at the
    // end and not 620.
    game::ui::UI_Gold::Instance()->SetTotalGoldClaim(120);
    Run(3.05);
    const int time = manager->TotalTime;
    // The write count is taken just before the win, so the later comparisons cover what the win
    // itself stores.
    const auto writes = prefs().writeCount();
    // A death screen opened in the same moment closes: the victory never stacks on a death.
    game::ui::PopupDied::Instance()->Show();

    // The egg is taken: the boss is beaten from this moment, in one write.
    game::level::LevelEvents::Existing()->Won.Raise();
    EXPECT_TRUE(GameModels::GetData().IsPassElderDragon);
    // The boss beaten and the run's stars, in one batch; nothing else.
    EXPECT_EQ(prefs().writeCount(), writes + 2);
    EXPECT_NE(game::progression::StarModels::Get(game::progression::StarModels::kBossCourse).Stars, 0);
    EXPECT_FALSE(game::ui::PopupDied::Instance()->PopupBase->IsShow());
    auto* victory = modes::PopupElderDragon::Instance();
    // Won stores the result but does not open the victory, which waits for the dragon's death to
    // end.
    EXPECT_FALSE(victory->isShown());
    // A second Won must write nothing, because the boss already counts as beaten.
    game::level::LevelEvents::Existing()->Won.Raise();
    EXPECT_EQ(prefs().writeCount(), writes + 2);

    // The dragon dies and its death sequence ends: the victory shows.
    dragon->Death();
    Run(modes::ElderDragon::kCameraSeconds + 0.1);
    EXPECT_TRUE(victory->isShown());
    EXPECT_FALSE(hud->activeSelf());
    EXPECT_EQ(prefs().writeCount(), writes + 2);
    EXPECT_EQ(manager->TotalTime, time) << "the run's clock stopped at the egg";
    EXPECT_EQ(GameModels::GetData().Money, 500);
    EXPECT_EQ(GameModels::GetData().MaxLevel, 55);
    EXPECT_TRUE(GameModels::GetData().Leaderboards.empty());
    // The clock, gold, highest course, leaderboard and challenges are checked one by one, since a
    // normal course's win could change them and the boss's must not.
    EXPECT_FALSE(Has("challenges"));
    EXPECT_EQ(Sounds("sfx_win"), 1);
    EXPECT_EQ(Sounds("sfx_clap"), 1);
    // A fresh load of the save still has it.
    game::frame::ZarnSave::ZarnConfig = {};
    // The copy in memory was just emptied, so the flag read below can only come from the store.
    game::progression::FirstRun::Init();
    EXPECT_TRUE(GameModels::GetData().IsPassElderDragon);

    TapAt("PopupElderDragon", "PanelMain/Buttons/OnClickNext");
    Frames(1);
    EXPECT_EQ(Scene(), "MenuScene");
}

// The gate by the highest course open and the boss's fate.
TEST_F(ElderDragonTest, TheGateExplainsItselfBelowTheLastCourseOpensAtItAndIsGoneAfterTheWin) {
    struct Case {
        int maxLevel;
        bool passed;
        bool shown;
    };
    game::sound::SoundSettings::SetSound(false);
    // The gate is hidden before any progress, shown from course 1 to 55 and hidden again once the
    // boss is beaten. It shows below 55 too, so that a tap can explain what is still needed.
    const Case cases[] = {
        {0, false, false}, {1, false, true}, {54, false, true}, {55, false, true}, {55, true, false}};
    for (const Case& c : cases) {
        GameModels::GetData().MaxLevel = c.maxLevel;
        GameModels::GetData().IsPassElderDragon = c.passed;
        modes::UI_ButtonElderDragon* gate = nullptr;
        Build([&](Object* canvas) { gate = modes::ElderDragonPrefabs::Gate(canvas); });
        EXPECT_EQ(gate->object().activeSelf(), c.shown) << c.maxLevel;
        EXPECT_EQ(gate->Gate->activeSelf(), c.shown) << c.maxLevel;
        // The gate's whole canvas goes and a frame passes, so the next case starts without the
        // previous gate.
        world().Destroy(gate->object().parent());
        Frames(1);
    }

    GameModels::GetData().MaxLevel = 54;
    GameModels::GetData().IsPassElderDragon = false;
    modes::UI_ButtonElderDragon* gate = nullptr;
    Build([&](Object* canvas) {
        gate = modes::ElderDragonPrefabs::Gate(canvas);
        game::ui::UiPrefabs::Confirm(canvas);
    });
    content::scenes::WireBossMenu(world(), wiring);
    gate->OnPointerDown();
    Frames(1);
    auto* notice = game::ui::PopupConfirm::Instance();
    EXPECT_TRUE(notice->PopupBase->IsShow());
    EXPECT_EQ(notice->TxtMessage->text, "PASS 55 LEVEL TO ENTER ELDER GATE");
    EXPECT_EQ(notice->TxtTitle->text, "MESSAGES");
    EXPECT_FALSE(notice->ButtonNo->activeSelf());
    // At 54 the tap opens the notice and nothing else: the scene stays and the game type is still
    // Parkour.
    EXPECT_EQ(Scene(), "Test");
    EXPECT_EQ(GameManager::GameType, GameEnum::GameType::Parkour);
    EXPECT_EQ(Sounds("sfx_click"), 1);

    GameModels::GetData().MaxLevel = 55;
    // The same gate is tapped again without being rebuilt, so it has to read the progress at the
    // tap and not when it was made.
    gate->OnPointerDown();
    Frames(1);
    EXPECT_EQ(Scene(), "LoadingScene");
    EXPECT_EQ(GameManager::GameType, GameEnum::GameType::ElderDragon);
    // The map's name follows the game type, so setting the type also chooses which course gets
    // loaded.
    EXPECT_EQ(GameManager::MapName(), "Level_ElderDragon");
}

}  // namespace
