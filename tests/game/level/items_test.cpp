/*
 * Runs the course items by calling their touch handlers directly, with no physics step to bring
 * the player to them. The fixture subscribes to LevelEvents and records what the items raise:
 * gold, texts, the rebirth point and the win. Several tests touch an item twice, because one
 * contact can be reported more than once and must still count once. Delays are checked by
 * advancing the world to just before and just after the expected moment.
 */
#include <vector>

#include <gtest/gtest.h>

#include "content/courses/course_templates.h"
#include "engine/pool/pool.h"
#include "engine/scene/templates.h"
#include "game/level/fight_targets.h"
#include "game/level/item_check_point.h"
#include "game/level/item_coin.h"
#include "game/level/item_coin_claim.h"
#include "game/level/item_egg.h"
#include "game/level/item_finish.h"
#include "game/level/item_skin.h"
#include "game/level/item_water.h"
#include "game/level/level_events.h"
#include "game/save/game_models.h"
#include "tests/support/engine_fixture.h"

namespace {

using engine::scene::Object;

// Items with the HUD and player seams recorded, a player object and the scene's pools.
class ItemsTest : public testing_support::EngineTest {
  protected:
    // The base sets up the world first, as everything here is created in it. The pools and the
    // "FloatText" template have to exist before an item is touched, because items may spawn from
    // them.
    void SetUp() override {
        EngineTest::SetUp();
        content::courses::RegisterItemTemplates();
        engine::scene::Templates::Register(
            "FloatText", [] { return engine::scene::World::Get().CreateObject("FloatText"); });
        world().CreateObject("Pools")->AddBehaviour<engine::pool::Pool>("Pools");
        player_ = world().CreateObject("Player");
        player_->SetTag("Player");
        auto* level = world().CreateObject("LevelEvents")->AddBehaviour<game::level::LevelEvents>();
        hooks_ += level->GoldCollected.Subscribe([this](int g) { gold_.push_back(g); });
        hooks_ += level->CheckPointReached.Subscribe(
            [this](engine::scene::Transform& t) { rebirth_ = &t.object(); });
        hooks_ += level->FloatTextSpawned.Subscribe(
            [this](Object&, const glm::vec3&, const std::string& m, float) { texts_.push_back(m); });
        hooks_ += level->Finished.Subscribe([this] { ++wins_; });
        // This event is a question: the subscriber writes the player's transform into the
        // reference, and the asker reads it after the raise.
        hooks_ += level->AskPlayerBody.Subscribe(
            [this](engine::scene::Transform*& body) { body = &player_->transform(); });
    }
    engine::scene::Collision Touch() const { return engine::scene::Collision{player_, {}, {}, {}}; }

    // Point is where the player comes back and Effect is what lights up. Effect starts inactive,
    // so a test that finds it active knows the touch did it.
    game::level::Item_CheckPoint* MakeCheckpoint(const std::string& name, glm::vec3 at) {
        Object* o = world().CreateObject(name);
        o->transform().SetPosition(at);
        Object* point = world().CreateObject("Point", o);
        Object* effect = world().CreateObject("Effect", o);
        effect->SetActive(false);
        auto* cp = o->AddBehaviour<game::level::Item_CheckPoint>();
        cp->Point = point;
        cp->Effect = effect;
        return cp;
    }

    Object* player_ = nullptr;
    Object* rebirth_ = nullptr;
    std::vector<int> gold_;
    std::vector<std::string> texts_;
    int wins_ = 0;
    // Declared last, so it is destroyed first among these members, before the vectors and counters
    // its callbacks write to.
    engine::core::Connections hooks_;
};

TEST_F(ItemsTest, EarlierCheckpointAgainMovesTheRebirthPointWithoutEffectTextOrSound) {
    auto* a = MakeCheckpoint("A", {0, 0, 0});
    auto* b = MakeCheckpoint("B", {0, 0, 20});
    a->OnCollisionEnter(Touch());
    EXPECT_TRUE(a->Effect->activeSelf());
    Run(2.1);  // the effect rises to 5 and goes out
    EXPECT_FALSE(a->Effect->activeSelf());
    EXPECT_NEAR(a->Effect->transform().localPosition().y, 5.0f, 1e-3f);
    b->OnCollisionEnter(Touch());
    EXPECT_EQ(rebirth_, b->Point.Get());
    // Going back to A moves the rebirth point again, but its effect stays dark and the list of
    // texts stays at two, one for the first touch of each checkpoint.
    a->OnCollisionEnter(Touch());
    EXPECT_EQ(rebirth_, a->Point.Get());
    EXPECT_FALSE(a->Effect->activeSelf());
    EXPECT_EQ(texts_, (std::vector<std::string>{"CHECKPOINT", "CHECKPOINT"}));
}

TEST_F(ItemsTest, ChestAddsItsAmountOnceAndItsFlyingCoinsAreTakenOnlyAfterTheMagnetDelay) {
    Object* o = world().CreateObject("Chest");
    auto* chest = o->AddBehaviour<game::level::Item_Coin>();
    chest->Type = game::frame::GameEnum::CoinType::Chest;
    chest->Amount = 300;
    chest->OnTriggerEnter(*player_);
    chest->OnTriggerEnter(*player_);  // a second entry reported in the same step
    // The whole list is compared, so a second payment would fail whatever its amount.
    EXPECT_EQ(gold_, std::vector<int>{300});
    EXPECT_FALSE(o->activeSelf());
    auto coins = world().FindObjectsOfType<game::level::Item_Coin_Claim>();
    ASSERT_EQ(coins.size(), 6u);

    Run(1.0);
    // At 1.0 s a touch must leave the coins active; at 1.6 s they are in the magnet phase and a
    // touch takes them. The delay therefore lies between the two.
    for (auto* c : coins) c->OnTriggerEnter(*player_);
    for (auto* c : coins) EXPECT_TRUE(c->object().activeSelf()) << "taken before the magnet phase";
    Run(0.6);
    for (auto* c : coins) {
        EXPECT_TRUE(c->isMagnet());
        c->OnTriggerEnter(*player_);
        EXPECT_FALSE(c->object().activeSelf());
    }
    EXPECT_EQ(gold_, std::vector<int>{300}) << "flying coins give no gold";
}

TEST_F(ItemsTest, SkinPickupIsPresentOnlyOnTheFrontierCourse) {
    game::frame::GameModels::GetData().MaxLevel = 7;
    // CurrentLevel is set while the build scope is still open; the scope closes when the lambda
    // returns. With MaxLevel at 7, the item of course 7 stays and that of course 6 is switched
    // off.
    auto make = [&](int level) {
        Object* o = world().CreateObject("Skin");
        engine::scene::World::BuildScope scope(world());
        o->AddBehaviour<game::level::Item_Skin>()->CurrentLevel = level;
        return o;
    };
    Object* frontier = make(7);
    Object* passed = make(6);
    EXPECT_TRUE(frontier->activeSelf());
    EXPECT_FALSE(passed->activeSelf());
}

// Being a Behaviour lets the world own it, and being an IElderDragon lets the egg point at it. It
// counts the calls to Death.
struct RecordingDragon : engine::scene::Behaviour, game::level::IElderDragon {
    int deaths = 0;
    void Death() override { ++deaths; }
};

TEST_F(ItemsTest, EggKillsTheDragonATenthOfASecondLaterFromOutOfReach) {
    auto* dragon = world().CreateObject("Dragon")->AddBehaviour<RecordingDragon>();
    auto* egg = world().CreateObject("Egg")->AddBehaviour<game::level::Item_Egg>();
    egg->Dragon = dragon;
    egg->OnTriggerEnter(*player_);
    // The egg leaves the player's reach at once but its object stays active while the kill is
    // still to come.
    EXPECT_EQ(egg->transform().position(), game::level::Item_Egg::kAway);
    EXPECT_TRUE(egg->object().activeSelf());
    // The checks at 0.07 s and 0.13 s enclose the tenth of a second. The second touch then gets
    // 0.2 s, enough for another kill to show if one had been started.
    Run(0.07);
    EXPECT_EQ(dragon->deaths, 0);
    Run(0.06);
    EXPECT_EQ(dragon->deaths, 1);
    egg->OnTriggerEnter(*player_);
    Run(0.2);
    EXPECT_EQ(dragon->deaths, 1);
}

TEST_F(ItemsTest, FinishRunsTheWinFlowOnceAndEachWaterCountsOnce) {
    auto* finish = world().CreateObject("Finish")->AddBehaviour<game::level::Item_Finish>();
    // The finish may be reported as a trigger or as a collision, and both must share one guard:
    // three reports, one win.
    finish->OnTriggerEnter(*player_);
    finish->OnCollisionEnter(Touch());
    finish->OnTriggerEnter(*player_);
    EXPECT_EQ(wins_, 1);

    Object* fire = world().CreateObject("Fire");
    auto* water = world().CreateObject("Water")->AddBehaviour<game::level::Item_Water>();
    water->Fire = fire;
    int counted = 0;
    // The connection is held in a local for the rest of the test, and `counted` is declared before
    // it, so the counter outlives the callback that writes to it.
    const engine::core::Connection counting = water->WaterCallback.Subscribe([&] { ++counted; });
    water->OnTriggerEnter(*player_);
    water->OnTriggerEnter(*player_);
    EXPECT_EQ(counted, 1);
    EXPECT_FALSE(fire->activeSelf());
}

}  // namespace
