#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "content/courses/course_builder.h"
#include "content/courses/course_templates.h"
#include "content/scenes/fight_hud.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/pool/pool.h"
#include "engine/scene/templates.h"
#include "game/frame/game_models.h"
#include "game/frame/tags.h"
#include "game/level/item_safe_zone.h"
#include "game/level/item_tnt.h"
#include "game/level/level_events.h"
#include "game/modes/enemy.h"
#include "game/modes/enemy_fight.h"
#include "game/modes/level_fight.h"
#include "game/modes/ui_tutorial_fight.h"
#include "game/ui/ui_prefabs.h"
#include "tests/support/engine_fixture.h"

namespace {

using content::courses::CourseDef;
using engine::scene::Object;
using game::modes::EnemyFight;
using game::modes::LevelFight;
using game::modes::UI_Tutorial_Fight;

// A flat 20x20 island (top at y = 1) with the fight items of `tnt` blocks and enemies at
// `enemies`, the fight panels over it and a player body on the player's layer.
class FightTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        content::courses::RegisterItemTemplates();
        world().CreateObject("Pools")->AddBehaviour<engine::pool::Pool>("Pools");
        content::scenes::BuildFightHud(game::ui::UiPrefabs::Canvas(world(), "Canvas", 0));
        player_ = world().CreateObject("Player");
        player_->SetTag(std::string(game::frame::Tags::Player));
        player_->SetLayer(game::frame::Layers::Player);
        player_->transform().SetPosition({2, 1, 2});
        auto* box = player_->AddBehaviour<engine::physics::BoxCollider>();
        box->size = {0.6f, 1.8f, 0.6f};
        box->center = {0, 0.9f, 0};
        player_->AddBehaviour<engine::physics::Rigidbody>()->isKinematic = true;
        // The scene's wiring, recorded.
        auto* level = world().CreateObject("LevelEvents")->AddBehaviour<game::level::LevelEvents>();
        wiring_ += level->PlayerKilled.Subscribe([this] { ++deaths_; });
        wiring_ += level->AskPlayerDead.Subscribe([this](bool& dead) { dead = dead_; });
        wiring_ += level->AskPlayerBody.Subscribe(
            [this](engine::scene::Transform*& body) { body = &player_->transform(); });
        wiring_ += level->GoldCollected.Subscribe([this](int g) { gold_ += g; });
        wiring_ += level->Finished.Subscribe([this] { ++wins_; });
        wiring_ += level->Won.Subscribe([this] { ++won_; });
        wiring_ +=
            level->StartPlaced.Subscribe([this](engine::scene::Transform& t) { begin_ = &t.object(); });
    }
    void TearDown() override {
        wiring_.Clear();
        EngineTest::TearDown();
    }

    void Build(int tnt, std::vector<glm::vec3> enemies) {
        auto def = std::make_shared<CourseDef>();
        def->name = "Level_Test";
        def->start = {2, 1, 2};
        def->blocks.push_back({{0, 0, 0}, {20, 1, 20}, "grass"});
        content::courses::Fight f;
        for (int i = 0; i < tnt; ++i) f.tnt.push_back({3.0f + 3.0f * static_cast<float>(i), 1, 15});
        f.safeZoneAt = {14, 1, 2};
        for (const glm::vec3& at : enemies) f.enemies.push_back({at, 0, 50, 3.0f});
        def->fight = f;
        {
            engine::scene::World::BuildScope scope(world());
            course_ = content::courses::BuildCourse(def);
        }
        Frames(1);
        fight_ = LevelFight::Existing();
        ASSERT_NE(fight_, nullptr);
    }
    std::vector<EnemyFight*> Enemies() const {
        std::vector<EnemyFight*> out;
        for (const auto& e : fight_->EnemyList) out.push_back(e.Get());
        return out;
    }
    std::string Counter() const { return UI_Tutorial_Fight::Existing()->TxtNumberTnt->text; }
    bool Panel(int id) const {
        return UI_Tutorial_Fight::Existing()->TutorialList[static_cast<std::size_t>(id)]->activeSelf();
    }

    Object* player_ = nullptr;
    Object* course_ = nullptr;
    Object* begin_ = nullptr;
    LevelFight* fight_ = nullptr;
    engine::core::Connections wiring_;
    int deaths_ = 0, wins_ = 0, won_ = 0, gold_ = 0;
    bool dead_ = false;
};

TEST_F(FightTest, CounterGoesFromNoneToAllAndTheLastBlockOpensTheSafeZone) {
    Build(4, {{18, 1, 18}});
    EXPECT_EQ(begin_, fight_->StevePosition.Get());
    EXPECT_EQ(Counter(), "FIND <color=green>0/4</color> TNT");
    EXPECT_TRUE(Panel(0));
    EXPECT_FALSE(Panel(1));
    const char* expected[] = {"FIND <color=green>1/4</color> TNT", "FIND <color=green>2/4</color> TNT",
                              "FIND <color=green>3/4</color> TNT", "FIND <color=green>4/4</color> TNT"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_FALSE(fight_->SafeZone->activeSelf()) << i;
        game::level::Item_Tnt* tnt = fight_->TntList[static_cast<std::size_t>(i)].Get();
        tnt->OnTriggerEnter(*player_);
        tnt->OnTriggerEnter(*player_);  // a second report of the same touch counts nothing
        EXPECT_EQ(Counter(), expected[i]);
    }
    EXPECT_TRUE(fight_->SafeZone->activeSelf());
    EXPECT_FALSE(Panel(0));
    EXPECT_TRUE(Panel(1));
}

TEST_F(FightTest, AnEnemyInReachAttacksOncePerAttackTimeAndNotBeforeItHasATarget) {
    Build(1, {{2, 1, 1.6f}});  // right behind the player's back
    EnemyFight* enemy = Enemies()[0];
    Run(0.9);
    EXPECT_EQ(deaths_, 0);  // no target for the first second
    Run(0.2);
    EXPECT_EQ(deaths_, 1);  // the first attack kills at once
    EXPECT_TRUE(enemy->agent()->isStopped());
    Run(0.8);
    EXPECT_EQ(deaths_, 1);
    Run(0.3);
    EXPECT_EQ(deaths_, 2);  // AttackTime (1 s) after the first
}

TEST_F(FightTest, EnemiesDropThePlayerWhileDeadAndTakeItAgainWithinASecondOfTheRebirth) {
    Build(1, {{15, 1, 15}, {17, 1, 15}});
    Run(1.1);
    for (EnemyFight* e : Enemies()) EXPECT_TRUE(e->hasTarget());
    dead_ = true;
    Frames(2);
    for (EnemyFight* e : Enemies()) EXPECT_FALSE(e->hasTarget());
    Run(3.0);
    for (EnemyFight* e : Enemies()) EXPECT_FALSE(e->hasTarget());
    dead_ = false;
    player_->transform().SetPosition({4, 1, 4});
    Run(1.05);
    for (EnemyFight* e : Enemies()) EXPECT_TRUE(e->hasTarget());
    // And they come: closer to the player than where they stood.
    const glm::vec3 was = Enemies()[0]->transform().position();
    Run(1.0);
    EXPECT_LT(glm::length(Enemies()[0]->transform().position() - player_->transform().position()),
              glm::length(was - player_->transform().position()) - 2.0f);
}

TEST_F(FightTest, EnemiesDieInTheSafeZoneWithTheirGoldAndTheWinComesASecondAfterTheLast) {
    Build(1, {{10, 1, 4}, {10, 1, 7}});
    fight_->TntList[0]->OnTriggerEnter(*player_);
    // The player walks into the zone: every enemy runs at 5 now.
    player_->transform().SetPosition({16, 1, 4});
    Frames(3);
    for (EnemyFight* e : Enemies()) EXPECT_FLOAT_EQ(e->agent()->speed(), 5.0f);
    Run(2.5);  // they take up the chase and run in
    std::vector<EnemyFight*> enemies = Enemies();
    EXPECT_TRUE(enemies[0]->isDeath() && enemies[1]->isDeath());
    EXPECT_EQ(gold_, 100);
    EXPECT_EQ(deaths_, 0);  // the zone took them before they could reach
    EXPECT_EQ(wins_, 0);
    // The player dying in the last second does not undo the win.
    dead_ = true;
    ++deaths_;
    Run(1.05);
    EXPECT_EQ(wins_, 1);
    Run(3.0);
    EXPECT_EQ(wins_, 1);
}

TEST_F(FightTest, WinComesOneSecondAfterTheLastDeathNotBefore) {
    Build(1, {{15, 1, 15}, {17, 1, 15}});
    std::vector<EnemyFight*> enemies = Enemies();
    enemies[0]->Death();
    Run(2.0);
    EXPECT_EQ(wins_, 0);
    EXPECT_EQ(won_, 0);
    enemies[1]->Death();
    enemies[1]->Death();  // dying twice counts once
    // The course is won (and stored) as the last enemy's death is reported; its screens come a
    // second later.
    Run(0.15);
    EXPECT_EQ(won_, 1);
    Run(0.75);
    EXPECT_EQ(wins_, 0);
    Run(0.2);
    EXPECT_EQ(wins_, 1);
    EXPECT_EQ(gold_, 100);
    EXPECT_EQ(enemies[1]->agent()->speed(), 0.0f);
}

TEST_F(FightTest, ACourseWithoutEnemiesNeverWinsThroughTheFight) {
    Build(2, {});
    for (const auto& t : fight_->TntList) t->OnTriggerEnter(*player_);
    EXPECT_TRUE(fight_->SafeZone->activeSelf());
    player_->transform().SetPosition({16, 1, 4});
    Run(5.0);
    EXPECT_EQ(wins_, 0);
}

TEST_F(FightTest, ThePointingHandShowsForEightSecondsOnlyWhileCourseFiveIsTheFrontier) {
    struct Case {
        int maxLevel;
        int panel;
        bool hand;
    };
    for (const Case c : {Case{5, 0, true}, Case{6, 0, false}, Case{4, 0, false}, Case{5, 1, false}}) {
        game::frame::GameModels::GetData().MaxLevel = c.maxLevel;
        UI_Tutorial_Fight* ui = UI_Tutorial_Fight::Instance();
        ui->Show(c.panel);
        EXPECT_EQ(ui->HandTutorial->activeSelf(), c.hand) << c.maxLevel << " " << c.panel;
        Run(7.9);
        EXPECT_EQ(ui->HandTutorial->activeSelf(), c.hand);
        Run(0.2);
        EXPECT_FALSE(ui->HandTutorial->activeSelf());
    }
}

TEST_F(FightTest, AStandingCreaturePlaysItsAnimationAndKillsOnContact) {
    auto def = std::make_shared<CourseDef>();
    def->name = "Level_Creatures";
    def->blocks.push_back({{0, 0, 0}, {8, 1, 8}, "stone"});
    def->creatures.push_back({{4, 1, 4}, 1, 90.0f, "Attack"});
    def->finish = content::courses::Finish{};
    {
        engine::scene::World::BuildScope scope(world());
        course_ = content::courses::BuildCourse(def);
    }
    Frames(2);
    auto* creature = course_->GetBehaviourInChildren<game::modes::Enemy>();
    ASSERT_NE(creature, nullptr);
    EXPECT_EQ(creature->object().GetBehaviourInChildren<engine::anim::Animator>()->currentState(), "Attack");
    creature->OnCollisionEnter(engine::scene::Collision{course_, {}, {}, {}});  // not the player
    EXPECT_EQ(deaths_, 0);
    creature->OnCollisionEnter(engine::scene::Collision{player_, {}, {}, {}});
    EXPECT_EQ(deaths_, 1);
}

}  // namespace
