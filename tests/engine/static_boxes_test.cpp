#include <algorithm>
#include <string>
#include <vector>

#include "engine/kit/character.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/static_boxes.h"
#include "tests/support/engine_fixture.h"

namespace {

using engine::physics::LayerBit;
using engine::physics::PhysicsWorld;
using engine::physics::StaticBox;
using engine::physics::StaticBoxes;
using engine::scene::Object;

// Writes down the collisions its object receives.
struct Contacts : engine::scene::Behaviour {
    std::vector<std::string> events;
    void OnCollisionEnter(const engine::scene::Collision& c) override {
        events.push_back("enter " + c.other->name());
    }
    void OnCollisionExit(const engine::scene::Collision& c) override {
        events.push_back("exit " + c.other->name());
    }
    int Count(const std::string& e) const {
        return static_cast<int>(std::count(events.begin(), events.end(), e));
    }
};

// A row of unit blocks along x from `at`, each a box in the owner's frame.
std::vector<StaticBox> Row(glm::vec3 at, int count) {
    std::vector<StaticBox> boxes;
    for (int i = 0; i < count; ++i) {
        const glm::vec3 min = at + glm::vec3(static_cast<float>(i), 0, 0);
        boxes.push_back({min, min + glm::vec3(1.0f)});
    }
    return boxes;
}

class StaticBoxesTest : public testing_support::EngineTest {
  protected:
    // The owner sits at `origin`, so the boxes are placed by its pose.
    StaticBoxes* Blocks(std::vector<StaticBox> boxes, glm::vec3 origin = glm::vec3(0.0f), int layer = 0) {
        blocks_ = world().CreateObject("Blocks");
        blocks_->SetLayer(layer);
        blocks_->transform().SetPosition(origin);
        auto* s = blocks_->AddBehaviour<StaticBoxes>();
        s->SetBoxes(std::move(boxes));
        return s;
    }
    PhysicsWorld& physics() { return engine().physics(); }
    bool RayDownHits(glm::vec3 from, engine::physics::RaycastHit* hit = nullptr) {
        return physics().Raycast(from, {0, -1, 0}, 10.0f, engine::physics::kAllLayers, hit);
    }
    Object* blocks_ = nullptr;
};

TEST_F(StaticBoxesTest, QueriesSeeEveryBoxAsItsOwnersBodyOnItsLayer) {
    const std::size_t before = physics().bodyCount();
    // Unit blocks from x = 10 and one tall block: two sizes for four bodies.
    std::vector<StaticBox> boxes = Row({0, 0, 0}, 3);
    boxes.push_back({{0, 0, 5}, {1, 3, 6}});
    Blocks(boxes, {10, 0, 0}, 3);
    Frames(1);
    EXPECT_EQ(physics().bodyCount(), before + 4);

    engine::physics::RaycastHit hit;
    ASSERT_TRUE(RayDownHits({12.5f, 5, 0.5f}, &hit));
    EXPECT_EQ(hit.object, blocks_);
    EXPECT_EQ(hit.collider, nullptr);
    EXPECT_NEAR(hit.point.y, 1.0f, 1e-3f);
    ASSERT_TRUE(RayDownHits({10.5f, 5, 5.5f}, &hit));
    EXPECT_NEAR(hit.point.y, 3.0f, 1e-3f);
    EXPECT_FALSE(RayDownHits({13.5f, 5, 0.5f}));  // past the row's end
    EXPECT_FALSE(RayDownHits({2.5f, 5, 0.5f}));   // where the boxes would be without the pose

    // A sphere swept sideways stops at the tall block's face.
    ASSERT_TRUE(physics().SphereCast({7, 1.5f, 5.5f}, 0.25f, {1, 0, 0}, 10.0f, LayerBit(3), &hit));
    EXPECT_EQ(hit.object, blocks_);
    EXPECT_NEAR(hit.distance, 2.75f, 1e-2f);
    EXPECT_FALSE(physics().SphereCast({7, 1.5f, 5.5f}, 0.25f, {1, 0, 0}, 10.0f, LayerBit(4)));

    // Touching two boxes at once, the owner is reported once.
    std::vector<Object*> found;
    EXPECT_EQ(physics().OverlapSphere({11, 1, 0.5f}, 0.3f, LayerBit(3), found), 1u);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0], blocks_);
    EXPECT_FALSE(physics().CheckSphere({11, 1, 0.5f}, 0.3f, LayerBit(4)));
}

TEST_F(StaticBoxesTest, BodiesLeaveWithTheirObjectAndComeBackWithIt) {
    const std::size_t before = physics().bodyCount();
    StaticBoxes* s = Blocks(Row({0, 0, 0}, 5));
    Frames(1);
    ASSERT_TRUE(RayDownHits({0.5f, 5, 0.5f}));

    blocks_->SetActive(false);
    EXPECT_FALSE(RayDownHits({0.5f, 5, 0.5f}));
    EXPECT_EQ(physics().bodyCount(), before);
    blocks_->SetActive(true);
    EXPECT_TRUE(RayDownHits({0.5f, 5, 0.5f}));

    // New boxes replace the old ones at once.
    s->SetBoxes(Row({0, 0, 10}, 2));
    EXPECT_FALSE(RayDownHits({0.5f, 5, 0.5f}));
    EXPECT_TRUE(RayDownHits({1.5f, 5, 10.5f}));
    EXPECT_EQ(physics().bodyCount(), before + 2);

    world().Destroy(blocks_);
    Frames(1);
    EXPECT_FALSE(RayDownHits({1.5f, 5, 10.5f}));
    EXPECT_EQ(physics().bodyCount(), before);
    // A set still alive when the physics world goes (engine shutdown) lets go of its bodies.
    Blocks(Row({0, 0, 0}, 3));
    Frames(1);
}

TEST_F(StaticBoxesTest, BodiesHoldUpWhatFallsAndReportTheContactOnceAcrossBoxes) {
    Blocks(Row({-2, -1, -0.5f}, 4));
    auto* blockContacts = blocks_->AddBehaviour<Contacts>();
    Object* ball = world().CreateObject("Ball");
    ball->transform().SetPosition({-1.5f, 2, 0});
    ball->AddBehaviour<engine::physics::SphereCollider>()->radius = 0.25f;
    auto* body = ball->AddBehaviour<engine::physics::Rigidbody>();
    body->freezeRotation = true;
    auto* ballContacts = ball->AddBehaviour<Contacts>();
    Run(2.0);
    EXPECT_NEAR(ball->transform().position().y, 0.25f, 0.03f);
    // Slid across the seam between two boxes: still the one contact with their owner.
    body->SetVelocity({3.0f, 0, 0});
    Run(0.6);
    EXPECT_GT(ball->transform().position().x, -0.9f);
    EXPECT_EQ(ballContacts->Count("enter Blocks"), 1);
    EXPECT_EQ(ballContacts->Count("exit Blocks"), 0);
    EXPECT_EQ(blockContacts->Count("enter Ball"), 1);
}

TEST_F(StaticBoxesTest, ACharacterWalksAcrossBoxesStandingOnTheirOwnerUntilTheLayersPart) {
    Blocks(Row({0, -1, 0}, 12));
    auto* blockContacts = blocks_->AddBehaviour<Contacts>();
    Object* player = world().CreateObject("Player");
    player->SetLayer(6);
    player->transform().SetPosition({0.5f, 0, 0.5f});
    auto* c = player->AddBehaviour<engine::kit::Character>();
    c->moveInputStep = [](engine::kit::Character&) { return engine::kit::MoveInput{{1, 0}, false, false}; };
    Run(0.5);
    EXPECT_TRUE(c->isGrounded());
    EXPECT_EQ(c->ground(), blocks_);
    Run(1.0);
    // Several blocks further on, still on top of them.
    EXPECT_GT(c->simulatedPosition().x, 3.0f);
    EXPECT_NEAR(c->simulatedPosition().y, 0.0f, 0.02f);
    EXPECT_TRUE(c->isGrounded());
    EXPECT_EQ(blockContacts->Count("enter Player"), 1);
    // Once the boxes' layer ignores the character's, its sweeps pass through them.
    physics().IgnoreLayerCollision(0, 6);
    Run(1.0);
    EXPECT_FALSE(c->isGrounded());
    EXPECT_LT(c->simulatedPosition().y, -1.0f);
}

}  // namespace
