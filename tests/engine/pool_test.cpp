/*
 * Checks that a pool hands back returned instances instead of making new ones, and that delayed
 * returns follow game time and belong to one life of an object. Each test spawns from a template
 * registered in SetUp. Since instances are reused, the same pointer can stand for successive
 * lives, which is what the timer tests rely on.
 */
#include <gtest/gtest.h>

#include "engine/pool/pool.h"
#include "engine/scene/templates.h"
#include "tests/support/engine_fixture.h"

namespace {

class PoolTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::scene::Templates::Register(
            "Spark", [] { return engine::scene::World::Get().CreateObject("Spark(tmp)"); });
        pool_ = world().CreateObject("Pools")->AddBehaviour<engine::pool::Pool>("Pools");
    }
    engine::pool::Pool* pool_ = nullptr;
};

TEST_F(PoolTest, SpawnReusesReturnedInstancesAndPlacesThem) {
    auto* a = pool_->Spawn("Spark", {1, 2, 3}, glm::quat(1, 0, 0, 0));
    ASSERT_NE(a, nullptr);
    // The factory names its object "Spark(tmp)", so the pool must give the instance the template's
    // name.
    EXPECT_EQ(a->name(), "Spark");
    EXPECT_EQ(a->transform().position(), glm::vec3(1, 2, 3));
    pool_->Despawn(*a);
    EXPECT_FALSE(a->activeSelf());
    auto* b = pool_->Spawn("Spark", {0, 0, 0}, glm::quat(1, 0, 0, 0));
    EXPECT_EQ(a, b);
    // Two spawns but one instance in total: the second spawn created nothing.
    EXPECT_EQ(pool_->CountAll("Spark"), 1u);
    EXPECT_EQ(engine::pool::Pool::Find("Pools"), pool_);
    EXPECT_EQ(pool_->Spawn("Unknown", {0, 0, 0}, glm::quat(1, 0, 0, 0)), nullptr);
}

TEST_F(PoolTest, TimedReturnCountsGameTimeAndIgnoresInactiveObjects) {
    auto* a = pool_->Spawn("Spark", {0, 0, 0}, glm::quat(1, 0, 0, 0));
    engine().clock().SetTimeScale(0.5f);
    pool_->Despawn(*a, 10.0f);
    // At half speed 10 game seconds take 20 real ones. After 19.9 only 9.95 have passed; the next
    // 0.2 brings 10.05.
    Run(19.9);
    EXPECT_TRUE(a->activeSelf());
    Run(0.2);
    EXPECT_FALSE(a->activeSelf());

    // A timed return of an inactive object does nothing, even once it is spawned again.
    pool_->Despawn(*a, 1.0f);
    auto* again = pool_->Spawn("Spark", {0, 0, 0}, glm::quat(1, 0, 0, 0));
    ASSERT_EQ(again, a);
    // Still at half speed, so this is 1.5 game seconds, past the 1 second asked for.
    Run(3.0);
    EXPECT_TRUE(a->activeSelf());
}

TEST_F(PoolTest, TimedReturnEndsWithTheLifeItWasAskedFor) {
    auto* a = pool_->Spawn("Spark", {0, 0, 0}, glm::quat(1, 0, 0, 0));
    pool_->Despawn(*a, 2.0f);
    Run(1.0);
    pool_->Despawn(*a);  // returned early (collected, say) ...
    auto* again = pool_->Spawn("Spark", {0, 0, 0}, glm::quat(1, 0, 0, 0));
    ASSERT_EQ(again, a);  // ... and handed out again for a new life
    // 2.5 seconds since the timed request, so its 2 second delay has run out within the new life.
    Run(1.5);
    EXPECT_TRUE(a->activeSelf()) << "the old timer must not cut the new life short";
}

}  // namespace
