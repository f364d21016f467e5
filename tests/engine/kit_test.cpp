#include <algorithm>
#include <string>
#include <vector>

#include "content/courses/test_course.h"
#include "engine/input/input.h"
#include "engine/kit/character.h"
#include "engine/kit/movement_envelope.h"
#include "engine/kit/orbit_camera.h"
#include "engine/physics/collider.h"
#include "tests/support/engine_fixture.h"

namespace {

using engine::kit::Character;
using engine::kit::MoveInput;
using engine::scene::Object;
namespace env = engine::kit::envelope;

class KitTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        course_ = content::courses::BuildTestCourse(world());
        player_ = world().CreateObject("Player");
        player_->SetTag("Player");
        character_ = player_->AddBehaviour<Character>();
        // The callback reads move_ when it is called, so a test steers simply by assigning move_,
        // and the input stays in force until it is changed.
        character_->moveInputStep = [this](Character&) { return move_; };
    }
    // The frame at the end lets the world run once with the new position before a test reads
    // anything from it. Yaw is in degrees about +y.
    void Place(glm::vec3 feet, float yaw = 0.0f) {
        player_->transform().SetPosition(feet);
        player_->transform().SetRotation(glm::angleAxis(glm::radians(yaw), glm::vec3(0, 1, 0)));
        Frames(1);
    }
    // Runs frames until `done` or `seconds` pass; true when done.
    template <class Fn>
    bool RunUntil(double seconds, Fn done) {
        // Time is counted in frames at 60 a second, so 4.0 means at most 240. The condition runs
        // after each frame, which lets callers also sample values or press jump in it; one that
        // returns false throughout uses the full time.
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            Frames(1);
            if (done()) return true;
        }
        return false;
    }
    glm::vec3 feet() const { return character_->simulatedPosition(); }

    content::courses::TestCourse course_;
    Object* player_ = nullptr;
    Character* character_ = nullptr;
    MoveInput move_;
};

// BeforeEdge asks for the jump while still on the ground. VeryEdge asks on the first frame found
// off the ground, so those cases rely on a jump still being granted just after the edge.
enum class Takeoff { BeforeEdge, VeryEdge };
struct GapCase {
    int blocks;
    bool sprint;
    Takeoff takeoff;
    bool cleared;
};

TEST_F(KitTest, GapsAreClearedExactlyAsTheEnvelopePromises) {
    // The envelope's limits must be cleared and the wider gaps, written as plain numbers, must
    // not. Raising a limit to one of those numbers would make two rows contradict each other.
    const GapCase cases[] = {
        {1, false, Takeoff::BeforeEdge, true},  {env::kWalkGapBlocks, false, Takeoff::BeforeEdge, true},
        {3, false, Takeoff::BeforeEdge, false}, {env::kSprintGapBlocks, true, Takeoff::BeforeEdge, true},
        {4, true, Takeoff::BeforeEdge, false},  {env::kSprintEdgeGapBlocks, true, Takeoff::VeryEdge, true},
        {5, true, Takeoff::VeryEdge, false},
    };
    for (const GapCase& gc : cases) {
        SCOPED_TRACE("gap " + std::to_string(gc.blocks) + (gc.sprint ? " sprint" : " walk") +
                     (gc.takeoff == Takeoff::VeryEdge ? " from the very edge" : " before the edge"));
        // The course keeps its gaps by width, with a gap of n blocks at index n - 1.
        const auto& gap = course_.gaps[static_cast<std::size_t>(gc.blocks - 1)];
        Place({gap.laneX, 0, 0.5f});
        move_ = MoveInput{{0, 1}, false, gc.sprint};
        // Take off half a block before the edge (a walker's reach: 0.3), or at the last moment.
        const float before = gc.sprint ? 0.5f : 0.3f;
        bool jumped = false;
        // The flag stops further requests once the jump has happened; without it the character
        // would be told to jump again in mid-air. The handler refers to a local of this pass, so
        // it is disconnected before the pass ends.
        engine::core::Connection token = character_->Jumped.Subscribe([&] { jumped = true; });
        RunUntil(4.0, [&] {
            if (!jumped && !character_->isGrounded() && gc.takeoff == Takeoff::VeryEdge)
                character_->RequestJump();
            if (!jumped && gc.takeoff == Takeoff::BeforeEdge && feet().z >= gap.edgeZ - before)
                character_->RequestJump();
            return jumped && character_->isGrounded();
        });
        token.Disconnect();
        move_ = {};
        // Half a second without input lets the character settle before it is judged.
        Frames(30);
        // Ground contact alone is not enough, since a character may also come to rest short of the
        // gap or below it; it must be level with the start and past the landing edge.
        const bool landed = character_->isGrounded() && feet().y > -0.05f && feet().z > gap.landingZ;
        EXPECT_TRUE(jumped);
        // Comparing both ways means a jump that reaches too far fails as surely as one that falls
        // short.
        EXPECT_EQ(landed, gc.cleared) << "feet at z " << feet().z << " y " << feet().y;
    }
}

TEST_F(KitTest, JumpReachesTheApexAndRaisesJumpedThenLanded) {
    Place(course_.start);
    // Settling before the handlers are attached keeps a landing caused by the placement out of the
    // counts.
    Frames(10);
    int jumped = 0, landed = 0;
    auto onJump = character_->Jumped.Subscribe([&] { ++jumped; });
    auto onLand = character_->Landed.Subscribe([&] { ++landed; });
    character_->RequestJump();
    float apex = 0;
    RunUntil(2.0, [&] {
        apex = std::max(apex, feet().y);
        // Never finishing early keeps the run going past the apex, so the landing is seen too and
        // a second jump or landing would be counted.
        return false;
    });
    EXPECT_NEAR(apex, env::kJumpApex, 0.03f);
    EXPECT_EQ(jumped, 1);
    EXPECT_EQ(landed, 1);
    EXPECT_TRUE(character_->isGrounded());
}

TEST_F(KitTest, JumpPressedJustBeforeLandingIsKeptAndFiresOnLanding) {
    Place(course_.start + glm::vec3(0, 3, 0));
    int jumped = 0;
    auto onJump = character_->Jumped.Subscribe([&] { ++jumped; });
    // Falling from 3 units: press jump when the feet are 0.2 above the ground.
    RunUntil(2.0, [&] {
        // The request is repeated on each frame below 0.2 until the jump fires. It is made in the
        // air, so it has to be remembered until the feet touch down.
        if (feet().y < 0.2f && jumped == 0 && !character_->isGrounded()) character_->RequestJump();
        return jumped > 0;
    });
    EXPECT_EQ(jumped, 1);
}

TEST_F(KitTest, FallingAtMaximumSpeedNeverTunnelsThroughAThinSlab) {
    // A slab thinner than one step of fall at terminal speed (0.8 units).
    {
        // The inner braces end the build scope before any frame runs with the slab in place.
        engine::scene::World::BuildScope scope(world());
        Object* slab = world().CreateObject("Slab");
        // The centre is half the 0.1 thickness below -20, which puts the top at exactly -20, where
        // the feet should stop.
        slab->transform().SetPosition({200, -20.05f, 40});
        slab->AddBehaviour<engine::physics::BoxCollider>()->size = {3, 0.1f, 3};
    }
    Place({200, 200, 40});
    float fastest = 0;
    RunUntil(12.0, [&] {
        // Falling is negative y, so the sign is turned to compare with the positive limit. The 220
        // unit drop is there to let the speed reach it.
        fastest = std::max(fastest, -character_->velocity().y);
        return character_->isGrounded();
    });
    EXPECT_NEAR(fastest, env::kMaxFallSpeed, 0.5f);
    EXPECT_TRUE(character_->isGrounded());
    EXPECT_NEAR(feet().y, -20.0f, 0.05f);
}

TEST_F(KitTest, WalksUpAndDownTheStaircaseOnFoot) {
    Place(course_.stairsFoot);
    move_ = MoveInput{{0, 1}, false, false};
    int airborneSteps = 0;
    RunUntil(4.0, [&] {
        // This adds up airborne frames over the whole climb, so many small hops fail as well as
        // one long one.
        if (!character_->isGrounded()) ++airborneSteps;
        return feet().z > 6.0f;
    });
    EXPECT_NEAR(feet().y, course_.stairsTopY, 0.05f);
    // Steps are climbed without leaving the ground for more than a moment.
    EXPECT_LT(airborneSteps, 10);
    // Back down: the feet follow the steps instead of flying off them.
    move_ = MoveInput{{0, -1}, false, false};
    // Without the reset, frames from the climb would count against the descent.
    airborneSteps = 0;
    RunUntil(4.0, [&] {
        if (!character_->isGrounded()) ++airborneSteps;
        return feet().z < -3.5f;
    });
    EXPECT_NEAR(feet().y, 0.0f, 0.05f);
    EXPECT_LT(airborneSteps, 10);
}

// The assists: sprint toggled by a press lasts until the player stops; a longer grace after
// an edge.
TEST_F(KitTest, ToggledSprintLastsUntilThePlayerStopsAndALongerGraceJumpsLate) {
    engine::input::Input& in = engine().input();
    const engine::input::Key shift = engine::input::Input::KeyNamed("Left Shift");
    character_->sprintToggle = true;
    Place(course_.start);
    move_ = MoveInput{{0, 1}, false, false};
    in.SetKey(shift, true);
    Frames(1);
    in.SetKey(shift, false);
    Run(0.5);
    EXPECT_NEAR(glm::length(character_->velocity()), character_->sprintSpeed, 0.1f);  // shift let go
    move_ = {};
    Frames(5);
    move_ = MoveInput{{0, 1}, false, false};
    Run(0.5);
    EXPECT_NEAR(glm::length(character_->velocity()), character_->walkSpeed, 0.1f);  // stopping ended it

    // Off an edge, the jump asked 0.15 s after the feet left it: too late by the kit's own
    // grace, in time with the longer one.
    for (const float grace : {env::kCoyoteTime, 0.22f}) {
        SCOPED_TRACE(grace);
        character_->coyoteTime = grace;
        const auto& gap = course_.gaps[2];
        Place({gap.laneX, 0, gap.edgeZ - 1.0f});
        move_ = MoveInput{{0, 1}, false, false};
        bool jumped = false;
        engine::core::Connection token = character_->Jumped.Subscribe([&] { jumped = true; });
        RunUntil(2.0, [&] { return !character_->isGrounded(); });
        Run(0.15);
        character_->RequestJump();
        Frames(3);
        EXPECT_EQ(jumped, grace > 0.15f);
        token.Disconnect();
        move_ = {};
    }
}

TEST_F(KitTest, RidesTheRotatingBlockAndTurnsWithIt) {
    const glm::vec3 centre = course_.turntable->transform().position();
    Place({centre.x + 2.0f, 0, centre.z});
    Frames(5);
    const float yaw0 = character_->yaw();
    // Positions are taken relative to the turntable's centre, so the distance from it and the
    // angle around it can be checked separately.
    const glm::vec3 p0 = feet() - glm::vec3(centre.x, 0, centre.z);
    Run(2.0);  // 90 degrees at 45 per second
    const glm::vec3 p1 = feet() - glm::vec3(centre.x, 0, centre.z);
    EXPECT_TRUE(character_->isGrounded());
    // The radius must stay at 2: a rider that slid outwards or was left behind on the way would
    // not keep it.
    EXPECT_NEAR(glm::length(glm::vec2(p1.x, p1.z)), 2.0f, 0.05f);
    // The cross and dot products of the two offsets give a signed angle, which needs no wrapping
    // for a quarter turn.
    const float turned = glm::degrees(std::atan2(p0.x * p1.z - p0.z * p1.x, p0.x * p1.x + p0.z * p1.z));
    // Turning left about +y in this left-handed frame moves +x towards -z.
    EXPECT_NEAR(std::abs(turned), 90.0f, 3.0f);
    // This brings the difference into -180 to 180. From 350 to 80 degrees: -270 + 540 = 270, less
    // 180 gives 90, where the plain difference would read 270.
    float yawTurn = std::fmod(character_->yaw() - yaw0 + 540.0f, 360.0f) - 180.0f;
    EXPECT_NEAR(std::abs(yawTurn), 90.0f, 3.0f);
}

TEST_F(KitTest, RidesTheMovingBlockAcrossAndStepsOff) {
    const glm::vec3 block = course_.mover->transform().position();
    Place({block.x, 0, block.z});
    Frames(2);
    const float z0 = feet().z;
    Run(2.5);  // half the period: the block travels its whole 5 units
    EXPECT_TRUE(character_->isGrounded());
    EXPECT_NEAR(feet().z - z0, 5.0f, 0.1f);
    // The offset from the block must be the same as at the start, so the rider is carried along
    // and does not slide on it.
    EXPECT_NEAR(feet().z - course_.mover->transform().position().z, z0 - block.z, 0.05f);
}

TEST_F(KitTest, OrbitCameraIsPulledInFrontOfABlockBehindThePlayer) {
    Place(course_.start);
    // Declared outside the build scope because the wall is destroyed later in the test.
    Object* wall = nullptr;
    {
        engine::scene::World::BuildScope scope(world());
        wall = world().CreateObject("Wall");
        // With a depth of 1 the wall's near face is at z = -1.5, so a follow distance of 6 reaches
        // right through it.
        wall->transform().SetPosition({0, 1.5f, -2.0f});
        wall->AddBehaviour<engine::physics::BoxCollider>()->size = {6, 3, 1};
    }
    Object* cam = world().CreateObject("Cam");
    auto* orbit = cam->AddBehaviour<engine::kit::OrbitCamera>();
    orbit->target = character_;
    orbit->followDistance = 6.0f;
    for (float pitch : {-30.0f, 0.0f, 40.0f}) {
        character_->SetPitch(pitch);
        Frames(3);
        // The sphere asks for clearance around the camera, not just a centre outside the wall, and
        // it covers all layers, so the ground counts too.
        EXPECT_FALSE(
            engine().physics().CheckSphere(cam->transform().position(), 0.15f, engine::physics::kAllLayers))
            << "pitch " << pitch;
        EXPECT_LT(orbit->currentDistance(), 1.6f);
    }
    // Without the wall (and level, so the ground is not in the way) it eases back out.
    character_->SetPitch(0.0f);
    world().Destroy(wall);
    // Pulling in had only three frames, while going back out is given two seconds because it is
    // gradual.
    Run(2.0);
    EXPECT_NEAR(orbit->currentDistance(), 6.0f, 0.01f);
}

// A block right behind the head, closer than any camera distance could keep clear of it, and a
// fall past a wall: the camera is never inside a block, and never draws the inside of the
// character, whose picture it hides while nearer than its hide distance.
TEST_F(KitTest, OrbitCameraNeverEndsUpInsideABlockOrTheCharacter) {
    Place(course_.start);
    Object* wall = nullptr;
    Object* picture = world().CreateObject("Picture", player_);
    auto* drawn = picture->AddBehaviour<engine::scene::Behaviour>();
    {
        engine::scene::World::BuildScope scope(world());
        wall = world().CreateObject("Wall");
        wall->transform().SetPosition(course_.start + glm::vec3(0, 1.5f, -0.75f));
        wall->AddBehaviour<engine::physics::BoxCollider>()->size = {6, 6, 1};
    }
    Object* cam = world().CreateObject("Cam");
    auto* orbit = cam->AddBehaviour<engine::kit::OrbitCamera>();
    orbit->target = character_;
    orbit->followDistance = 5.0f;
    orbit->hideWhenClose = drawn;
    auto check = [&](const char* when) {
        // Inside a block, that is: the character's own capsule is the hide distance's business.
        std::vector<Object*> inside;
        engine().physics().OverlapSphere(cam->transform().position(), 0.15f, engine::physics::kAllLayers,
                                         inside);
        std::erase(inside, player_);
        EXPECT_TRUE(inside.empty()) << when;
        EXPECT_EQ(drawn->enabled(), orbit->currentDistance() >= orbit->hideDistance) << when;
    };
    for (float pitch : {-30.0f, 0.0f, 30.0f}) {
        character_->SetPitch(pitch);
        Frames(3);
        check("against the wall");
        EXPECT_FALSE(drawn->enabled());
    }
    // A fall beside the wall, from well above the start down onto it.
    character_->SetPitch(20.0f);
    Place(course_.start + glm::vec3(0.0f, 12.0f, 0.0f));
    for (int frame = 0; frame < 90; ++frame) {
        Frames(1);
        check("falling");
    }
    world().Destroy(wall);
    Place(course_.start);
    character_->SetPitch(0.0f);
    Run(2.0);
    EXPECT_TRUE(drawn->enabled());
}

}  // namespace
