/*
 * Runs a real physics world through the engine fixture and judges it by its outcomes: where bodies
 * come to rest, which events arrive and what overlap queries answer. A test puts colliders and
 * bodies on scene objects, steps the engine with Run or Frames, then reads the transforms or a
 * Recorder. The Recorder stores callbacks as strings in order of arrival, so a check is a count of
 * one exact string. Changes to a transform between steps are picked up by the steps that follow,
 * so events are read only after more frames.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "tests/support/engine_fixture.h"

namespace {

using engine::physics::BoxCollider;
using engine::physics::LayerBit;
using engine::physics::PhysicsWorld;
using engine::physics::Rigidbody;
using engine::physics::SphereCollider;
using engine::scene::Object;

// Writes down every physics event its object receives.
struct Recorder : engine::scene::Behaviour {
    std::vector<std::string> events;
    void OnCollisionEnter(const engine::scene::Collision& c) override {
        events.push_back("enter " + c.other->name());
    }
    void OnCollisionExit(const engine::scene::Collision& c) override {
        events.push_back("exit " + c.other->name());
    }
    void OnTriggerEnter(Object& o) override { events.push_back("tenter " + o.name()); }
    void OnTriggerStay(Object& o) override { events.push_back("tstay " + o.name()); }
    void OnTriggerExit(Object& o) override { events.push_back("texit " + o.name()); }
    // Compares whole strings, so "enter Floor" does not match "tenter Floor". Objects sharing a
    // name would be counted together.
    int Count(const std::string& e) const {
        return static_cast<int>(std::count(events.begin(), events.end(), e));
    }
};

class PhysicsTest : public testing_support::EngineTest {
  protected:
    // Adds no Rigidbody, so the block stays put. Size is the full edge length around the position:
    // the floor at y -0.5 with height 1 has its top at y 0.
    Object* Block(const char* name, glm::vec3 pos, glm::vec3 size, int layer = 0) {
        Object* o = world().CreateObject(name);
        o->SetLayer(layer);
        o->transform().SetPosition(pos);
        o->AddBehaviour<BoxCollider>()->size = size;
        return o;
    }
    PhysicsWorld& physics() { return engine().physics(); }
};

TEST_F(PhysicsTest, DynamicBodyFallsOntoStaticBlockAndReportsTheContactOnce) {
    Block("Floor", {0, -0.5f, 0}, {10, 1, 10});
    Object* ball = world().CreateObject("Ball");
    ball->transform().SetPosition({0, 3, 0});
    ball->AddBehaviour<SphereCollider>()->radius = 0.25f;
    ball->AddBehaviour<Rigidbody>();
    auto* rec = ball->AddBehaviour<Recorder>();
    Run(3.0);
    // The floor's top is at y 0, so a ball of radius 0.25 rests with its centre near 0.25. The
    // tolerance leaves room for solver slack.
    EXPECT_NEAR(ball->transform().position().y, 0.25f, 0.03f);
    EXPECT_EQ(rec->Count("enter Floor"), 1);
    EXPECT_EQ(rec->Count("exit Floor"), 0);
    // Lifting it away ends the contact.
    ball->transform().SetPosition({0, 5, 0});
    Frames(3);
    EXPECT_EQ(rec->Count("exit Floor"), 1);
}

TEST_F(PhysicsTest, TriggerSeesAKinematicBodyEnterStayAndLeaveAsItsTransformMoves) {
    Object* zone = Block("Zone", {0, 0.5f, 0}, {2, 1, 2});
    zone->GetBehaviour<BoxCollider>()->isTrigger = true;
    // Block has already added the collider, so the flag changes on an existing shape and Rebuild
    // follows to apply it.
    zone->GetBehaviour<BoxCollider>()->Rebuild();
    auto* zoneRec = zone->AddBehaviour<Recorder>();
    Object* mover = world().CreateObject("Mover");
    // The zone reaches x 1 and the sphere's near side is at 4.7, so the first frames must bring no
    // events.
    mover->transform().SetPosition({5, 0.5f, 0});
    mover->AddBehaviour<SphereCollider>()->radius = 0.3f;
    mover->AddBehaviour<Rigidbody>()->isKinematic = true;
    auto* moverRec = mover->AddBehaviour<Recorder>();
    Frames(5);
    EXPECT_TRUE(zoneRec->events.empty());
    mover->transform().SetPosition({0.5f, 0.5f, 0});
    Frames(5);
    EXPECT_EQ(zoneRec->Count("tenter Mover"), 1);
    // A lower bound only, because the test fixes the number of frames and not the number of stay
    // events.
    EXPECT_GE(zoneRec->Count("tstay Mover"), 2);
    EXPECT_EQ(moverRec->Count("tenter Zone"), 1);
    // Inside the trigger's box bounds but off its real shape: a sphere near a corner is
    // in the broadphase pair yet must not count once it truly leaves.
    mover->transform().SetPosition({1.28f, 0.5f, 1.28f});
    // The zone's corner is at x 1, z 1. The offset is 0.28 on each axis, under the radius of 0.3,
    // so the bounding boxes overlap. The distance to the edge is about 0.396, so the shapes
    // themselves do not touch.
    Frames(3);
    EXPECT_EQ(zoneRec->Count("texit Mover"), 1);
    EXPECT_EQ(moverRec->Count("texit Zone"), 1);
}

TEST_F(PhysicsTest, SphereOverlapHonoursLayerMasksAndIgnoresTriggersByDefault) {
    Block("Wall", {0, 0, 0}, {1, 1, 1}, 3);
    Object* zone = Block("Zone", {5, 0, 0}, {1, 1, 1}, 3);
    zone->GetBehaviour<BoxCollider>()->isTrigger = true;
    zone->GetBehaviour<BoxCollider>()->Rebuild();
    Frames(1);
    // The wall ends at x 0.5 and this sphere reaches back to 0.4, so they overlap by 0.1. From x
    // 1.6 it reaches only 1.1 and misses.
    EXPECT_TRUE(physics().CheckSphere({0.9f, 0, 0}, 0.5f, LayerBit(3)));
    EXPECT_FALSE(physics().CheckSphere({0.9f, 0, 0}, 0.5f, LayerBit(4)));
    EXPECT_FALSE(physics().CheckSphere({1.6f, 0, 0}, 0.5f, LayerBit(3)));
    // The sphere sits at the zone's centre on a matching layer, so only the trigger rule can make
    // this false.
    EXPECT_FALSE(physics().CheckSphere({5, 0, 0}, 0.5f, LayerBit(3)));
    EXPECT_TRUE(physics().CheckSphere({5, 0, 0}, 0.5f, LayerBit(3), engine::physics::QueryTriggers::Collide));
    // The body leaves the world with its object.
    world().Find("Wall")->SetActive(false);
    // No frame runs after SetActive, so the query must already see the wall gone.
    EXPECT_FALSE(physics().CheckSphere({0.9f, 0, 0}, 0.5f, LayerBit(3)));
}

TEST_F(PhysicsTest, LayerMatrixStopsBodiesOfIgnoredLayersFromColliding) {
    physics().IgnoreLayerCollision(0, 6);
    Block("Floor", {0, -0.5f, 0}, {10, 1, 10}, 0);
    Object* ghostly = world().CreateObject("Ghostly");
    ghostly->SetLayer(6);
    ghostly->transform().SetPosition({0, 1, 0});
    ghostly->AddBehaviour<SphereCollider>()->radius = 0.25f;
    ghostly->AddBehaviour<Rigidbody>();
    Run(1.5);
    // A ball held by the floor would rest near 0.25. The floor's underside is at -1, so a centre
    // below that has passed right through.
    EXPECT_LT(ghostly->transform().position().y, -1.0f);
}

}  // namespace
