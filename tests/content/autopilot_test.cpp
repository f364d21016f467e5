#include <gtest/gtest.h>

#include "content/courses/autopilot.h"
#include "content/courses/course_info.h"
#include "content/courses/course_templates.h"
#include "engine/kit/character.h"
#include "engine/scene/templates.h"
#include "game/level/item_tnt.h"
#include "game/level/level_events.h"
#include "game/modes/enemy_fight.h"
#include "tests/support/engine_fixture.h"

namespace {

class AutopilotTest : public testing_support::EngineTest {
  protected:
    // The course and a player the bot can steer, as the game's rig does through the stick.
    engine::scene::Object* Build(const char* name) {
        content::courses::RegisterCourseTemplates(ZARN_COURSE_DIR);
        world().CreateObject("LevelEvents")->AddBehaviour<game::level::LevelEvents>();
        engine::scene::World::BuildScope scope(world());
        engine::scene::Object* course = engine::scene::Templates::Instantiate(name);
        auto* body = world().CreateObject("Player");
        body->SetTag("Player");
        auto* character = body->AddBehaviour<engine::kit::Character>();
        character->moveInputStep = [](engine::kit::Character&) {
            return engine::kit::MoveInput{engine::input::Input::Get().leftStick(), true, false};
        };
        body->transform().SetPosition(course->GetBehaviour<content::courses::CourseInfo>()->def->start);
        return course;
    }
};

TEST_F(AutopilotTest, RefusesWithoutACourseOrAPlayer) {
    // With both course and player absent the course is reported; once Level_1 exists, the player
    // is.
    EXPECT_EQ(content::courses::Autopilot::Engage(engine()), "no course in this scene");
    content::courses::RegisterCourseTemplates(ZARN_COURSE_DIR);
    engine::scene::Templates::Instantiate("Level_1");
    EXPECT_EQ(content::courses::Autopilot::Engage(engine()), "no player in this scene");
}

// The in-game path: the pilot feeds the virtual stick and the jump button once a frame,
// between the physics steps and Update, and the character's own input step reads them.
TEST_F(AutopilotTest, PlaysTheFirstCourseToTheFinishInTheRunningGame) {
    content::courses::RegisterCourseTemplates(ZARN_COURSE_DIR);
    int wins = 0;
    auto* level = world().CreateObject("LevelEvents")->AddBehaviour<game::level::LevelEvents>();
    auto onWin = level->Finished.Subscribe([&] { ++wins; });
    engine::scene::Object* course = nullptr;
    engine::kit::Character* character = nullptr;
    {
        engine::scene::World::BuildScope scope(world());
        course = engine::scene::Templates::Instantiate("Level_1");
        ASSERT_NE(course, nullptr);
        auto* body = world().CreateObject("Player");
        body->SetTag("Player");
        character = body->AddBehaviour<engine::kit::Character>();
        // The character walks by the left stick of the engine's input, so the pilot steers it as a
        // thumb would.
        character->moveInputStep = [](engine::kit::Character&) {
            return engine::kit::MoveInput{engine::input::Input::Get().leftStick(), true, false};
        };
        body->transform().SetPosition({0.5f, 0.0f, 0.5f});
    }
    ASSERT_EQ(content::courses::Autopilot::Engage(engine()), "");
    EXPECT_TRUE(content::courses::Autopilot::Engaged());
    // At most 5400 frames, 90 seconds at 60 a second, so a stuck pilot fails the test instead of
    // hanging it.
    for (int frame = 0; frame < 60 * 90 && wins == 0; ++frame) engine().Frame();
    EXPECT_EQ(wins, 1);

    content::courses::Autopilot::Disengage(engine());
    EXPECT_FALSE(content::courses::Autopilot::Engaged());
    // A stick left off centre would keep steering the character after the pilot has gone.
    EXPECT_EQ(engine().input().virtualLeftStick(), glm::vec2(0.0f));
}

// The fight bot holds the course's pieces by handle: TNT blocks and enemies destroyed under it
// are let go of (a sanitizer build fails on any use of them), and with no block left and the
// safe zone shut it stands still.
TEST_F(AutopilotTest, TheFightBotLetsGoOfPiecesDestroyedUnderIt) {
    engine::scene::Object* course = Build("Level_5");
    ASSERT_EQ(content::courses::Autopilot::Engage(engine()), "");
    for (int frame = 0; frame < 30; ++frame) engine().Frame();
    EXPECT_NE(engine().input().virtualLeftStick(), glm::vec2(0.0f));  // on its way to a block

    std::vector<game::level::Item_Tnt*> tnt;
    course->GetBehavioursInChildren(tnt, true);
    std::vector<game::modes::EnemyFight*> enemies;
    course->GetBehavioursInChildren(enemies, true);
    ASSERT_FALSE(tnt.empty());
    ASSERT_FALSE(enemies.empty());
    for (auto* e : enemies) world().Destroy(&e->object());
    for (std::size_t i = 1; i < tnt.size(); ++i) world().Destroy(&tnt[i]->object());
    for (int frame = 0; frame < 30; ++frame) engine().Frame();
    EXPECT_NE(engine().input().virtualLeftStick(), glm::vec2(0.0f));  // to the one left

    world().Destroy(&tnt[0]->object());
    for (int frame = 0; frame < 5; ++frame) engine().Frame();
    EXPECT_EQ(engine().input().virtualLeftStick(), glm::vec2(0.0f));
    content::courses::Autopilot::Disengage(engine());
}

}  // namespace
