#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "content/courses/course_builder.h"
#include "content/courses/course_templates.h"
#include "content/scenes/game_scene.h"
#include "engine/input/input.h"
#include "engine/kit/character.h"
#include "engine/scene/templates.h"
#include "game/i18n/localization.h"
#include "game/level/item_safe_zone.h"
#include "game/level/item_tnt.h"
#include "game/level/level_events.h"
#include "game/modes/enemy.h"
#include "game/modes/enemy_fight.h"
#include "game/modes/level_fight.h"
#include "game/modes/ui_tutorial_fight.h"
#include "game/player/steve_controller.h"
#include "game/progression/first_run.h"
#include "game/save/game_models.h"
#include "game/save/zarn_save.h"
#include "game/ui/popup_base.h"
#include "game/ui/popup_died.h"
#include "game/ui/ui_heart.h"
#include "tests/game/frame/frame_fixture.h"

namespace {

using content::courses::CourseDef;
using engine::scene::Object;
using game::modes::EnemyFight;
using game::modes::LevelFight;
using game::modes::UI_Tutorial_Fight;
using game::player::SteveController;

// The game scene as the game builds it (player rig, HUD, popups, wiring) on a flat 20x20
// island (top at y = 1) holding the fight items: `tnt` blocks and enemies at `enemies`.
class FightTest : public testing_support::FrameTest {
  protected:
    void SetUp() override {
        FrameTest::SetUp();
        game::progression::FirstRun::Init();
        game::frame::GameModels::SetCurrentLevel(5);
        world().RegisterScene("GameScene",
                              [](engine::scene::World& w) { content::scenes::BuildGameScene(w); });
    }
    void TearDown() override {
        wiring_.Clear();
        FrameTest::TearDown();
    }

    void Build(int tnt, std::vector<glm::vec3> enemies, std::shared_ptr<CourseDef> def = nullptr) {
        if (!def) {
            def = std::make_shared<CourseDef>();
            def->name = "Level_5";
            def->start = {2, 1, 2};
            def->blocks.push_back({{0, 0, 0}, {20, 1, 20}, "grass"});
            content::courses::Fight f;
            for (int i = 0; i < tnt; ++i) f.tnt.push_back({3.0f + 3.0f * static_cast<float>(i), 1, 15});
            f.safeZoneAt = {14, 1, 2};
            for (const glm::vec3& at : enemies) f.enemies.push_back({at, 0, 50, 3.0f});
            def->fight = f;
        }
        engine::scene::Templates::Register("Level_5", [def] { return content::courses::BuildCourse(def); });
        world().LoadSceneNow("GameScene");
        Frames(1);
        player_ = SteveController::Existing();
        ASSERT_NE(player_, nullptr);
        auto* level = game::level::LevelEvents::Existing();
        ASSERT_NE(level, nullptr);
        wiring_ += level->Finished.Subscribe([this] { ++wins_; });
        wiring_ += level->Won.Subscribe([this] { ++won_; });
        wiring_ += level->GoldCollected.Subscribe([this](int g) { gold_ += g; });
        fight_ = LevelFight::Existing();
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
    Object& Body() const { return *player_->Body(); }
    engine::kit::Character& Feet() const { return *player_->ActiveCharacter(); }
    void Place(const glm::vec3& feet) {
        Feet().Teleport(feet);
        Frames(1);
    }
    int Hearts() const { return game::ui::UI_Heart::Existing()->GetTotalHeart(); }
    bool DeathShown() const {
        const auto* died = game::ui::PopupDied::Existing();
        for (const game::ui::PopupBase* shown : game::ui::PopupBase::Shown())
            if (died && shown == died->PopupBase.Get()) return true;
        return false;
    }

    SteveController* player_ = nullptr;
    LevelFight* fight_ = nullptr;
    engine::core::Connections wiring_;
    int wins_ = 0, won_ = 0, gold_ = 0;
};

TEST_F(FightTest, CounterGoesFromNoneToAllAndTheLastBlockOpensTheSafeZone) {
    Build(4, {{18, 1, 18}});
    EXPECT_EQ(Counter(), "FIND <color=green>0/4</color> TNT");
    EXPECT_TRUE(Panel(0));
    EXPECT_FALSE(Panel(1));
    const char* expected[] = {"FIND <color=green>1/4</color> TNT", "FIND <color=green>2/4</color> TNT",
                              "FIND <color=green>3/4</color> TNT", "FIND <color=green>4/4</color> TNT"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_FALSE(fight_->SafeZone->activeSelf()) << i;
        game::level::Item_Tnt* tnt = fight_->TntList[static_cast<std::size_t>(i)].Get();
        tnt->OnTriggerEnter(Body());
        tnt->OnTriggerEnter(Body());  // a second report of the same touch counts nothing
        EXPECT_EQ(Counter(), expected[i]);
    }
    EXPECT_TRUE(fight_->SafeZone->activeSelf());
    EXPECT_FALSE(Panel(0));
    EXPECT_TRUE(Panel(1));
}

// The player's capsule is the only body it has: the enemy's reach must find it.
TEST_F(FightTest, StandingInReachKillsThroughTheDeathFlowOncePerAttackTime) {
    Build(1, {{2, 1, 1.4f}});  // right behind the player's back, at the start
    EnemyFight* enemy = Enemies()[0];
    enemy->AttackTime = 3.0f;
    Run(0.85);
    EXPECT_FALSE(player_->IsDeath());  // no target for the first second
    Run(0.3);
    EXPECT_TRUE(player_->IsDeath());  // the first attack kills at once
    EXPECT_EQ(Hearts(), 9);
    EXPECT_TRUE(DeathShown());
    // Reborn at once where it died, still in reach: no second swing before AttackTime is up
    // (3 s after the first, at about 4 s).
    player_->Reborn();
    Run(2.6);
    EXPECT_FALSE(player_->IsDeath());
    Run(0.6);
    EXPECT_TRUE(player_->IsDeath());
    EXPECT_EQ(Hearts(), 8);
}

TEST_F(FightTest, EnemiesDropThePlayerWhileDeadAndTakeItAgainWithinASecondOfTheRebirth) {
    Build(1, {{15, 1, 15}, {17, 1, 15}});
    Run(1.1);
    for (EnemyFight* e : Enemies()) EXPECT_TRUE(e->hasTarget());
    player_->Death();
    Frames(2);
    for (EnemyFight* e : Enemies()) EXPECT_FALSE(e->hasTarget());
    Run(3.0);
    for (EnemyFight* e : Enemies()) EXPECT_FALSE(e->hasTarget());
    // Meanwhile they went back to their posts, away from where the player fell.
    EXPECT_LT(glm::length(Enemies()[0]->transform().position() - glm::vec3(15, 1, 15)), 0.6f);
    player_->Reborn();
    Run(1.05);
    for (EnemyFight* e : Enemies()) EXPECT_TRUE(e->hasTarget());
    // And they come: closer to the player than where they stood.
    const glm::vec3 was = Enemies()[0]->transform().position();
    Run(1.0);
    const glm::vec3 feet = Feet().simulatedPosition();
    EXPECT_LT(glm::length(Enemies()[0]->transform().position() - feet), glm::length(was - feet) - 2.0f);
}

TEST_F(FightTest, ARebornPlayerKeepsTheTntFoundAndTheEnemiesDead) {
    Build(2, {{12, 1, 8}, {2, 1, 1.4f}});
    std::vector<EnemyFight*> enemies = Enemies();
    fight_->TntList[0]->OnTriggerEnter(Body());
    enemies[0]->Death();
    Run(1.2);
    ASSERT_TRUE(player_->IsDeath());  // the second enemy, at the start
    player_->Reborn();
    Run(0.5);
    EXPECT_EQ(Counter(), "FIND <color=green>1/2</color> TNT");
    EXPECT_FALSE(fight_->TntList[0]->object().activeSelf());
    EXPECT_EQ(fight_->totalTnt(), 1);
    EXPECT_TRUE(enemies[0]->isDeath());
    EXPECT_FALSE(enemies[1]->isDeath());
    EXPECT_EQ(fight_->totalEnemy(), 1);
}

TEST_F(FightTest, EnemiesThatFollowThePlayerIntoTheSafeZoneDieWithTheirGoldAndTheWinComesASecondAfter) {
    Build(1, {{10, 1, 4}, {10, 1, 7}});
    fight_->TntList[0]->OnTriggerEnter(Body());
    // The player walks into the middle of the zone: every enemy runs at 5 now.
    Place({16, 1, 4});
    Frames(3);
    for (EnemyFight* e : Enemies()) EXPECT_FLOAT_EQ(e->agent()->speed(), 5.0f);
    Run(2.5);  // they take up the chase and run in
    std::vector<EnemyFight*> enemies = Enemies();
    EXPECT_TRUE(enemies[0]->isDeath() && enemies[1]->isDeath());
    EXPECT_EQ(gold_, 100);
    EXPECT_FALSE(player_->IsDeath());  // the zone took them before they could reach
    EXPECT_EQ(wins_, 0);
    Run(1.05);
    EXPECT_EQ(wins_, 1);
    Run(3.0);
    EXPECT_EQ(wins_, 1);
}

TEST_F(FightTest, WinComesOneSecondAfterTheLastDeathEvenIfThePlayerDiesInThatSecond) {
    Build(1, {{15, 1, 15}, {17, 1, 15}});
    std::vector<EnemyFight*> enemies = Enemies();
    enemies[0]->Death();
    Run(2.0);
    EXPECT_EQ(wins_, 0);
    EXPECT_EQ(won_, 0);
    enemies[1]->Death();
    enemies[1]->Death();  // dying twice counts once
    // The course is won (and stored) as the last enemy's death is reported; its screens come a
    // second later, whatever befalls the player in between.
    Run(0.5);
    EXPECT_EQ(won_, 1);
    player_->Death();
    Run(0.4);
    EXPECT_EQ(wins_, 0);
    Run(0.2);
    EXPECT_EQ(wins_, 1);
    EXPECT_EQ(gold_, 100);
    EXPECT_EQ(enemies[1]->agent()->speed(), 0.0f);
}

TEST_F(FightTest, ACourseWithoutEnemiesNeverWinsThroughTheFight) {
    Build(2, {});
    for (const auto& t : fight_->TntList) t->OnTriggerEnter(Body());
    EXPECT_TRUE(fight_->SafeZone->activeSelf());
    Place({16, 1, 4});
    Run(5.0);
    EXPECT_EQ(wins_, 0);
}

TEST_F(FightTest, ThePointingHandShowsForEightSecondsOnlyWhileCourseFiveIsTheFrontier) {
    Build(1, {{18, 1, 18}});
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

// The real rig walks into a standing creature: its capsule's touch is the contact.
TEST_F(FightTest, AStandingCreaturePlaysItsAnimationAndKillsOnContact) {
    auto def = std::make_shared<CourseDef>();
    def->name = "Level_5";
    def->start = {4, 1, 1.5f};
    def->blocks.push_back({{0, 0, 0}, {8, 1, 8}, "stone"});
    def->creatures.push_back({{4, 1, 5}, 1, 90.0f, "Attack"});
    def->finish = content::courses::Finish{{4, 1, 7.5f}};
    Build(0, {}, def);
    auto* creature = engine::scene::World::Get().FindObjectOfType<game::modes::Enemy>();
    ASSERT_NE(creature, nullptr);
    EXPECT_EQ(creature->object().GetBehaviourInChildren<engine::anim::Animator>()->currentState(), "Attack");
    Run(1.0);
    EXPECT_FALSE(player_->IsDeath());
    Feet().SetYaw(0.0f);
    engine().input().SetLeftStick({0, 1});  // straight at it
    for (int i = 0; i < 120 && !player_->IsDeath(); ++i) Frames(1);
    engine().input().SetLeftStick({0, 0});
    EXPECT_TRUE(player_->IsDeath());
    EXPECT_EQ(Hearts(), 9);
    EXPECT_LT(Feet().simulatedPosition().z, 5.0f);
}

// The death popup names what killed the player: an enemy's swing, a fall into the void under
// the course, a death area lying on lava.
TEST_F(FightTest, TheDeathPopupSaysWhetherAnEnemyCaughtThePlayerOrItFell) {
    auto def = std::make_shared<CourseDef>();
    def->name = "Level_5";
    def->start = {2, 1, 2};
    def->blocks.push_back({{0, 0, 0}, {20, 1, 20}, "grass"});
    def->blocks.push_back({{30, -5, 0}, {6, 1, 6}, "lava"});
    def->deathAreas.push_back({{30, -4, 0}, {6, 0.5f, 6}});       // on the lava
    def->deathAreas.push_back({{-60, -30, -60}, {160, 1, 160}});  // the void far below
    content::courses::Fight f;
    f.tnt.push_back({3, 1, 15});
    f.safeZoneAt = {14, 1, 2};
    f.enemies.push_back({{2, 1, 1.4f}, 0, 50, 3.0f});  // right behind the player's back
    def->fight = f;
    Build(0, {}, def);
    Enemies()[0]->AttackTime = 3.0f;
    auto* died = game::ui::PopupDied::Existing();
    ASSERT_NE(died, nullptr);
    const std::string& message = died->TxtMessage->text;
    struct Case {
        const char* what;
        glm::vec3 place;  // where the reborn player is put; the enemy catches it at the start
        const char* key;
    };
    const Case cases[] = {
        {"caught", {2, 1, 2}, "died.message_caught"},
        {"lava", {33, 1, 3}, "died.message_lava"},
        {"fell", {-20, 1, -20}, "died.message"},
        {"caught again", {2, 1, 2}, "died.message_caught"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Place(c.place);
        for (int i = 0; i < 60 * 6 && !player_->IsDeath(); ++i) Frames(1);
        ASSERT_TRUE(player_->IsDeath());
        Run(0.5);
        EXPECT_TRUE(DeathShown());
        EXPECT_EQ(message, game::i18n::Tr(c.key));
        died->OnClickReSpawn();  // back at the start, the way a player takes it
        ASSERT_FALSE(player_->IsDeath());
    }
    EXPECT_NE(game::i18n::Tr("died.message_caught"), game::i18n::Tr("died.message"));
}

}  // namespace
