/*
 * Checks scenery that acts on its own: a rotating block, a pooled effect and a turntable. Each
 * test builds its object, lets the fixture advance time by seconds or frames, and then reads the
 * yaw of the forward vector or the active flag.
 */
#include <gtest/gtest.h>

#include "engine/pool/pool.h"
#include "engine/scene/templates.h"
#include "engine/scene/turntable.h"
#include "game/level/explosion.h"
#include "game/level/rotate_item.h"
#include "tests/support/engine_fixture.h"

namespace {

using game::level::RotateItem;

class SceneryTest : public testing_support::EngineTest {};

// Yaw is 0 along +z and 90 along +x, and wraps at 180. The tests turn by at most about 90 degrees
// in all, so differences need no unwrapping.
float YawDegrees(const engine::scene::Object& o) {
    const glm::vec3 f = o.transform().forward();
    return glm::degrees(std::atan2(f.x, f.z));
}

TEST_F(SceneryTest, RotateItemTurnsSpeedTimesSixtyPerSecondAndStopsAndResumes) {
    auto* block = world().CreateObject("bar");
    auto* r = block->AddBehaviour<RotateItem>();
    r->axis = game::level::RotateAxis::Y;
    r->speed = 2.0f;
    Run(0.25);  // 15 steps of -2 degrees
    // Speed 2 times 60 is 120 degrees a second, so a quarter second gives 30. The tolerance is a
    // little more than one step.
    EXPECT_NEAR(YawDegrees(*block), -30.0f, 2.5f);
    r->Stop();
    const float held = YawDegrees(*block);
    Run(0.5);
    EXPECT_FLOAT_EQ(YawDegrees(*block), held);
    r->Play();
    Run(0.25);
    EXPECT_NEAR(YawDegrees(*block), held - 30.0f, 2.5f);

    // Disabling and enabling keeps the angle and resumes with one routine, not two.
    block->SetActive(false);
    block->SetActive(true);
    const float before = YawDegrees(*block);
    Run(0.25);
    EXPECT_NEAR(YawDegrees(*block), before - 30.0f, 2.5f);
}

TEST_F(SceneryTest, ExplosionReturnsToItsPoolAfterTimeDestroyOnEachSpawn) {
    engine::scene::Templates::Register("vfx_coin", [] {
        auto* o = engine::scene::World::Get().CreateObject("vfx_coin");
        o->AddBehaviour<game::level::Explosion>()->TimeDestroy = 1.0f;
        return o;
    });
    auto* pool = world().CreateObject("Pools")->AddBehaviour<engine::pool::Pool>("Pools");
    // The second round checks that a later spawn gets its full second again.
    for (int spawn = 0; spawn < 2; ++spawn) {
        auto* fx = pool->Spawn("vfx_coin", {0, 0, 0}, glm::quat(1, 0, 0, 0));
        Run(0.95);
        EXPECT_TRUE(fx->activeSelf());
        Run(0.1);
        EXPECT_FALSE(fx->activeSelf());
    }
}

TEST_F(SceneryTest, TurntableSpinsPerFrame) {
    auto* o = world().CreateObject("table");
    o->AddBehaviour<engine::scene::Turntable>()->speed = 1.0f;
    Frames(30);
    // Speed 1 means one degree per frame here, in the positive direction.
    EXPECT_NEAR(YawDegrees(*o), 30.0f, 1.0f);
}

}  // namespace
