/*
 * Builds the dragon's arena from its course file and checks it at two levels. First the course
 * definition is tested for sensible distances and counts; then the template is instantiated and
 * the objects it made are checked for the links the boss fight needs, such as water to fire and
 * egg to dragon. Level events must exist and be subscribed to before the course is built.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "content/courses/course_templates.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/templates.h"
#include "game/level/item_egg.h"
#include "game/level/item_water.h"
#include "game/level/level_events.h"
#include "game/modes/elder_dragon.h"
#include "game/modes/level_elder_dragon.h"
#include "tests/support/engine_fixture.h"

namespace {

using content::courses::Boss;

class BossCourseTest : public testing_support::EngineTest {
  protected:
    // The handler writes to a local of the test body, which has already ended here, so it is
    // disconnected before the base class takes the engine down.
    void TearDown() override {
        wiring.Clear();
        EngineTest::TearDown();
    }
    engine::core::Connections wiring;
};

// Distance over the ground, ignoring height: (0, 5, 0) and (3, 0, 4) are 5 apart.
float Flat(const glm::vec3& a, const glm::vec3& b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

TEST_F(BossCourseTest, TheArenaHoldsItsFiresWatersCagedEggAndAPerchedDragon) {
    ASSERT_TRUE(content::courses::RegisterCourseTemplates(ZARN_COURSE_DIR).empty());
    const auto def = content::courses::RegisteredCourse("Level_ElderDragon");
    ASSERT_NE(def, nullptr);
    ASSERT_TRUE(def->boss.has_value());
    const Boss& boss = *def->boss;
    EXPECT_EQ(def->sky, content::courses::Sky::Lava);
    EXPECT_GE(boss.fires.size(), 3u);
    EXPECT_LE(boss.fires.size(), 5u);
    // Fires and waters pair up by index: water i has to lie within 3.5 of fire i.
    for (std::size_t i = 0; i < boss.fires.size(); ++i)
        EXPECT_LT(Flat(boss.fires[i], boss.waters[i]), 3.5f) << i;
    EXPECT_EQ(boss.cage, boss.egg);
    EXPECT_GT(boss.dragon.y - boss.egg.y, 6.0f);
    EXPECT_FALSE(def->route.empty());

    glm::vec3 startAt{0.0f};
    auto* events = world().CreateObject("LevelEvents")->AddBehaviour<game::level::LevelEvents>();
    // Has to be connected before the course is instantiated: the start is announced during
    // creation, and a later subscriber would leave startAt at zero.
    wiring += events->StartPlaced.Subscribe([&](engine::scene::Transform& t) { startAt = t.position(); });
    engine::scene::Object* course = nullptr;
    {
        engine::scene::World::BuildScope scope(world());
        course = engine::scene::Templates::Instantiate("Level_ElderDragon");
    }
    ASSERT_NE(course, nullptr);
    EXPECT_EQ(startAt, def->start) << "the controller puts the player at the start when it is created";
    auto* level = course->GetBehaviour<game::modes::LevelElderDragon>();
    ASSERT_NE(level, nullptr);
    // One water for each fire; the loop below then checks that none of the links is empty.
    ASSERT_EQ(level->WaterList.size(), boss.fires.size());
    for (const auto& water : level->WaterList) {
        ASSERT_TRUE(water);
        EXPECT_TRUE(water->Fire);
        EXPECT_TRUE(water->object().GetBehaviour<engine::physics::BoxCollider>()->isTrigger);
    }
    ASSERT_TRUE(level->Cage);
    EXPECT_NE(level->Cage->GetBehaviour<engine::physics::BoxCollider>(), nullptr)
        << "the bars stop the player";
    auto* dragon = course->GetBehaviourInChildren<game::modes::ElderDragon>();
    ASSERT_NE(dragon, nullptr);
    auto* egg = course->GetBehaviourInChildren<game::level::Item_Egg>();
    ASSERT_NE(egg, nullptr);
    // The egg holds its dragon as a plain Behaviour, so the pointer is cast to that base before
    // comparing.
    EXPECT_EQ(egg->Dragon.Get(), static_cast<engine::scene::Behaviour*>(dragon));
    EXPECT_FALSE(dragon->ExplosionList.empty());
    ASSERT_TRUE(dragon->Camera);
    // The dragon's camera starts switched off, so its higher depth takes no effect until something
    // activates it.
    EXPECT_FALSE(dragon->Camera->activeSelf());
    EXPECT_GT(dragon->Camera->GetBehaviour<engine::render::Camera>()->depth, 0)
        << "it takes the view from the player's";
    ASSERT_TRUE(dragon->GunTip);
    EXPECT_GT(dragon->GunTip->transform().position().y, boss.dragon.y + 2.0f);
    // The scene builds the player at the origin before the course moves it: nothing may
    // wait for it there.
    EXPECT_GT(Flat(boss.egg, glm::vec3(0.0f)), 3.0f);
    for (const auto& w : boss.waters) EXPECT_GT(Flat(w, glm::vec3(0.0f)), 2.0f);
}

}  // namespace
