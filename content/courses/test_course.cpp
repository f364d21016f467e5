#include "content/courses/test_course.h"

#include <cmath>
#include <string>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/box_visual.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/base/tags.h"

namespace content::courses {

namespace {

using engine::scene::Object;

const glm::vec4 kGrass{0.36f, 0.72f, 0.30f, 1.0f};
const glm::vec4 kStone{0.55f, 0.56f, 0.60f, 1.0f};
const glm::vec4 kWood{0.62f, 0.45f, 0.28f, 1.0f};
const glm::vec4 kGold{0.95f, 0.78f, 0.25f, 1.0f};
const glm::vec4 kLava{0.92f, 0.30f, 0.10f, 0.85f};

// A solid box from `min` to `max`.
Object* Box(engine::scene::World& world, const std::string& name, glm::vec3 min, glm::vec3 max,
            glm::vec4 color) {
    Object* o = world.CreateObject(name);
    o->transform().SetPosition((min + max) * 0.5f);
    auto* visual = o->AddBehaviour<engine::render::BoxVisual>();
    visual->size = max - min;
    visual->color = color;
    o->AddBehaviour<engine::physics::BoxCollider>()->size = max - min;
    return o;
}

}  // namespace

void TestCourseMover::Start() {
    origin_ = transform().position();
}

void TestCourseMover::FixedUpdate() {
    time_ += engine::core::kFixedDeltaTime;
    // Smooth back and forth: 0 at the start, `travel` at half the period.
    const float s = 0.5f - 0.5f * std::cos(time_ / period * 6.2831853f);
    transform().SetPosition(origin_ + travel * s);
}

void TestCourseTurntable::FixedUpdate() {
    const glm::quat step =
        glm::angleAxis(glm::radians(degreesPerSecond * engine::core::kFixedDeltaTime), glm::vec3(0, 1, 0));
    transform().SetRotation(step * transform().rotation());
}

void TestCourseDeathArea::OnTriggerEnter(Object& other) {
    if (other.CompareTag(game::frame::Tags::Player) && onPlayer) onPlayer(other);
}

TestCourse BuildTestCourse(engine::scene::World& world) {
    // Sizes are set after the colliders are added; they must wake with them set.
    engine::scene::World::BuildScope scope(world);
    TestCourse c;
    // Flat ground, 12 x 12, its top at y = 0.
    Box(world, "Ground", {-6, -1, -6}, {6, 0, 6}, kGrass);
    c.start = {0, 0, 0};

    // Gap lanes to the right: an 8-block runway, the gap, a 4-block landing.
    for (int n = 1; n <= 5; ++n) {
        const float x = 10.0f + 5.0f * static_cast<float>(n - 1);
        TestCourse::Gap g;
        g.blocks = n;
        g.laneX = x;
        g.edgeZ = 8.0f;
        g.landingZ = 8.0f + static_cast<float>(n);
        Box(world, "GapRunway" + std::to_string(n), {x - 1.5f, -1, 0}, {x + 1.5f, 0, g.edgeZ}, kStone);
        Box(world, "GapLanding" + std::to_string(n), {x - 1.5f, -1, g.landingZ},
            {x + 1.5f, 0, g.landingZ + 4}, kGold);
        c.gaps.push_back(g);
    }
    // A bridge from the ground to the lanes' runways.
    Box(world, "LaneBridge", {6, -1, -1}, {32, 0, 0}, kGrass);

    // Staircase to the left: eight steps of a quarter block, a landing, then down again.
    c.stairsFoot = {-9, 0, -4};
    Box(world, "StairsFoot", {-10.5f, -1, -5}, {-7.5f, 0, -3}, kGrass);
    for (int i = 0; i < 8; ++i) {
        const float top = 0.25f * static_cast<float>(i + 1);
        const float z = -3.0f + static_cast<float>(i);
        Box(world, "Step" + std::to_string(i), {-10.5f, -1, z}, {-7.5f, top, z + 1}, kWood);
    }
    c.stairsTopY = 2.0f;
    Box(world, "StairsTop", {-10.5f, -1, 5}, {-7.5f, 2, 8}, kWood);
    Box(world, "StairsBridge", {-7.5f, -1, -5}, {-6, 0, -3}, kGrass);

    // A moving block between two fixed ones, further left.
    Box(world, "MoverFrom", {-18, -1, -2}, {-15, 0, 2}, kStone);
    c.mover = Box(world, "MovingBlock", {-18, -1, 2.5f}, {-15, 0, 5.5f}, kGold);
    c.mover->AddBehaviour<engine::physics::Rigidbody>()->isKinematic = true;
    auto* mover = c.mover->AddBehaviour<TestCourseMover>();
    mover->travel = {0, 0, 5};
    mover->period = 5;
    Box(world, "MoverTo", {-18, -1, 11}, {-15, 0, 15}, kStone);
    Box(world, "MoverBridge", {-15, -1, -1}, {-6, 0, 0}, kGrass);
    c.moverStart = {-16.5f, 0, 0};

    // A turntable beyond the ground, at the far end.
    c.turntable = Box(world, "Turntable", {-3, -1, 8}, {3, 0, 14}, kWood);
    c.turntable->AddBehaviour<engine::physics::Rigidbody>()->isKinematic = true;
    c.turntable->AddBehaviour<TestCourseTurntable>()->degreesPerSecond = 45.0f;
    Box(world, "TurntableBridge", {-1, -1, 6}, {1, 0, 7.8f}, kGrass);

    // Lava under everything: touching it is a death.
    c.deathY = -6.0f;
    Object* lava = world.CreateObject("DeathArea");
    lava->transform().SetPosition({0, c.deathY - 0.5f, 10});
    lava->AddBehaviour<engine::render::BoxVisual>()->size = {120, 1, 80};
    lava->GetBehaviour<engine::render::BoxVisual>()->color = kLava;
    auto* trigger = lava->AddBehaviour<engine::physics::BoxCollider>();
    trigger->size = {120, 1, 80};
    trigger->isTrigger = true;
    lava->AddBehaviour<TestCourseDeathArea>();
    // A floor under the lava, so what falls in stays in sight instead of dropping forever.
    Object* floor = world.CreateObject("LavaFloor");
    floor->transform().SetPosition({0, c.deathY - 1.5f, 10});
    floor->AddBehaviour<engine::physics::BoxCollider>()->size = {120, 1, 80};
    return c;
}

}  // namespace content::courses
