/*
 * Checks how a scene singleton is found and how a prefab is loaded by name. ProbeManager exists
 * only where a test puts it, so the tests decide when the singleton is missing, present or
 * replaced by a change of scene.
 */
#include <gtest/gtest.h>

#include "engine/scene/templates.h"
#include "game/base/prefap_utils.h"
#include "game/base/singleton_game.h"
#include "tests/support/engine_fixture.h"

namespace game::frame {
class ProbeManager : public SingletonGame<ProbeManager> {
  public:
    int value = 0;
};
}  // namespace game::frame

namespace {

using game::frame::ProbeManager;

class SingletonTest : public testing_support::EngineTest {};

// Nothing makes a missing singleton: a development build stops with its name, a release build
// answers null and makes nothing.
TEST_F(SingletonTest, AMissingSingletonIsNeverMade) {
    EXPECT_EQ(ProbeManager::Existing(), nullptr);
#ifndef NDEBUG
    // The death check runs the call in a child process, so the test goes on after it.
    EXPECT_DEATH(ProbeManager::Instance(), "no ProbeManager in the loaded scenes");
#else
    EXPECT_EQ(ProbeManager::Instance(), nullptr);
    // Asked twice, since the first call could have made one for the second to find.
    EXPECT_EQ(ProbeManager::Instance(), nullptr);
#endif
    EXPECT_TRUE(world().FindObjectsOfType<ProbeManager>(true).empty());
}

TEST_F(SingletonTest, FindsTheSceneInstanceAndNeverADestroyedOne) {
    world().RegisterScene("WithProbe", [](engine::scene::World& w) {
        w.CreateObject("Probe")->AddBehaviour<ProbeManager>()->value = 42;
    });
    world().CreateObject("Old")->AddBehaviour<ProbeManager>()->value = 1;
    // This first lookup matters: it gives the singleton the chance to remember the old instance,
    // which the load then destroys.
    ASSERT_EQ(ProbeManager::Instance()->value, 1);
    world().LoadScene("WithProbe");
    // The frame lets the requested load take place before the singleton is looked up again.
    Frames(1);
    ProbeManager* found = ProbeManager::Instance();
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->value, 42);
    EXPECT_EQ(found->object().name(), "Probe");
}

TEST_F(SingletonTest, LoadPrefabNamesByLastSegmentAndSetsState) {
    engine::scene::Templates::Register(
        "Level_3", [] { return engine::scene::World::Get().CreateObject("Level_3(Clone)"); });
    // The full text with its doubled and trailing slashes is the key for the lookup, while the
    // object's name comes from the last segment that is not empty, Level_4.
    engine::scene::Templates::Register("Courses//Level_4/",
                                       [] { return engine::scene::World::Get().CreateObject("x"); });
    auto* level = game::frame::PrefapUtils::LoadPrefab("Level_3", true);
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->name(), "Level_3");
    EXPECT_TRUE(level->activeSelf());
    EXPECT_EQ(level->parent(), nullptr);
    auto* parent = world().CreateObject("holder");
    auto* nested = game::frame::PrefapUtils::LoadPrefab("Courses//Level_4/", false, parent);
    ASSERT_NE(nested, nullptr);
    EXPECT_EQ(nested->name(), "Level_4");
    EXPECT_FALSE(nested->activeSelf());
    EXPECT_EQ(nested->parent(), parent);
    // An unregistered name gives null and no object.
    EXPECT_EQ(game::frame::PrefapUtils::LoadPrefab("Level_99", true), nullptr);
}

}  // namespace
