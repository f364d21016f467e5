/*
 * Checks when the autopilot may take over, then lets it play a whole course in a running engine.
 * The second test wires up what a game scene would supply: level events to report the win, the
 * course, and a tagged player whose movement comes from the input the pilot drives. Frames then
 * run until the win or a time limit.
 */
#include <gtest/gtest.h>

#include "content/courses/autopilot.h"
#include "content/courses/course_templates.h"
#include "engine/kit/character.h"
#include "engine/scene/templates.h"
#include "game/level/level_events.h"
#include "tests/support/engine_fixture.h"

namespace {

class AutopilotTest : public testing_support::EngineTest {};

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

}  // namespace
