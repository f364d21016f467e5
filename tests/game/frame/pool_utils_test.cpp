/*
 * Checks that pooled objects are spawned by behaviour type and go back at once or after a delay,
 * and that neither pool takes back what the other gave out. The set-up registers the template and
 * creates both pools by name before a test spawns from them.
 */
#include <gtest/gtest.h>

#include "engine/pool/pool.h"
#include "engine/scene/templates.h"
#include "game/base/pool_utils.h"
#include "tests/support/engine_fixture.h"

namespace {

using game::frame::PoolUtils;

struct Marker : engine::scene::Behaviour {};

class PoolUtilsTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::scene::Templates::Register("FloatText", [] {
            auto* o = engine::scene::World::Get().CreateObject("FloatText");
            o->AddBehaviour<Marker>();
            return o;
        });
        world().CreateObject("Pools")->AddBehaviour<engine::pool::Pool>("Pools");
        world().CreateObject("Pool_Sound")->AddBehaviour<engine::pool::Pool>("Pool_Sound");
    }
};

TEST_F(PoolUtilsTest, TypedSpawnAndReturnRules) {
    Marker* m = PoolUtils::Spawn<Marker>("FloatText", {0, 1, 0}, glm::quat(1, 0, 0, 0));
    ASSERT_NE(m, nullptr);
    auto& node = m->object();
    PoolUtils::Despawn(node, 10.0f);
    // 9.9 s falls just short of the 10 s delay and 0.2 s more makes 10.1 s, so the return must
    // happen between the two checks.
    Run(9.9);
    EXPECT_TRUE(node.activeSelf());
    Run(0.2);
    EXPECT_FALSE(node.activeSelf());
    PoolUtils::Despawn(node);  // already returned: nothing happens
    EXPECT_FALSE(node.activeSelf());

    Marker* sound = PoolUtils::SpawnSound<Marker>("FloatText", {0, 0, 0}, glm::quat(1, 0, 0, 0));
    ASSERT_NE(sound, nullptr);
    EXPECT_EQ(sound->object().parent()->name(), "Pool_Sound");
    PoolUtils::Despawn(sound->object());  // wrong pool: not its to take back
    EXPECT_TRUE(sound->object().activeSelf());
    PoolUtils::DespawnSound(sound->object());
    EXPECT_FALSE(sound->object().activeSelf());
}

}  // namespace
