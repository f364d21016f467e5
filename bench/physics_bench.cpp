// Cost of one fixed physics step on a course-sized world: static blocks, trigger volumes,
// loose coins and the player's character, which moves by broadphase sweeps so its cost must
// stay flat as the course grows.
//   build/release/bench/physics_bench
#include <benchmark/benchmark.h>

#include <cmath>

#include "engine/kit/character.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/static_boxes.h"
#include "engine/platform/engine.h"

namespace {

using engine::scene::Object;

struct Course {
    engine::kit::Character* player = nullptr;
    std::vector<engine::physics::Rigidbody*> coins;
};

// `blocks` unit blocks: a floor of islands with gaps and steps, like a long course. As fixed
// boxes of one object (how courses hold their blocks), or as one collider object per block.
Course Build(engine::scene::World& world, int blocks, int triggers, int coins, bool fixedBoxes = true) {
    engine::scene::World::BuildScope scope(world);
    Course c;
    const int width = 30;
    std::vector<engine::physics::StaticBox> boxes;
    for (int i = 0, placed = 0; placed < blocks; ++i) {
        const int x = i % width, z = i / width;
        // A gap row now and then, bridged in places (away from where the player runs).
        if (z > 30 && z % 7 == 6 && x % 5 != 0) continue;
        ++placed;
        const glm::vec3 centre(static_cast<float>(x) + 0.5f, (x + z) % 9 == 0 ? 0.5f : -0.5f,
                               static_cast<float>(z) + 0.5f);
        if (fixedBoxes) {
            boxes.push_back({centre - 0.5f, centre + 0.5f});
            continue;
        }
        Object* b = world.CreateObject("Block");
        b->transform().SetPosition(centre);
        b->AddBehaviour<engine::physics::BoxCollider>();
    }
    if (fixedBoxes)
        world.CreateObject("Blocks")->AddBehaviour<engine::physics::StaticBoxes>()->SetBoxes(boxes);
    for (int i = 0; i < triggers; ++i) {
        Object* t = world.CreateObject("Trigger");
        t->SetLayer(10);
        t->transform().SetPosition(
            {static_cast<float>((i * 7) % width) + 0.5f, 1.0f, static_cast<float>(i * 3 % 90) + 0.5f});
        auto* box = t->AddBehaviour<engine::physics::BoxCollider>();
        box->size = {1.0f, 2.0f, 1.0f};
        box->isTrigger = true;
    }
    for (int i = 0; i < coins; ++i) {
        Object* coin = world.CreateObject("Coin");
        coin->SetLayer(10);
        coin->transform().SetPosition({4.0f + static_cast<float>(i % 6) * 1.5f,
                                       2.0f + static_cast<float>(i / 6), 6.0f + static_cast<float>(i / 6)});
        coin->AddBehaviour<engine::physics::SphereCollider>()->radius = 0.2f;
        c.coins.push_back(coin->AddBehaviour<engine::physics::Rigidbody>());
    }
    Object* p = world.CreateObject("Player");
    p->SetTag("Player");
    p->SetLayer(8);
    p->transform().SetPosition({10.0f, 0.0f, 10.0f});
    c.player = p->AddBehaviour<engine::kit::Character>();
    c.player->collisionMask = ~(engine::physics::LayerBit(8) | engine::physics::LayerBit(10));
    return c;
}

// The player walks in a circle and jumps now and then; coins are kicked back into motion
// every second so they never all sleep.
void RunSteps(benchmark::State& state, int blocks, bool characterOnly, bool fixedBoxes = true,
              bool autoJump = false) {
    engine::platform::Engine engine;
    Course course;
    engine.world().RegisterScene(
        "B", [&](engine::scene::World& w) { course = Build(w, blocks, 60, 30, fixedBoxes); });
    engine.world().LoadSceneNow("B");
    course.player->autoJump = autoJump;
    int step = 0;
    course.player->moveInputStep = [&step](engine::kit::Character&) {
        const float a = static_cast<float>(step) * 0.02f;
        return engine::kit::MoveInput{{std::cos(a), std::sin(a)}, true, false};
    };
    engine.Frame();
    auto& physics = engine.physics();
    for (auto _ : state) {
        ++step;
        if (step % 50 == 0) {
            for (auto* coin : course.coins) coin->AddImpulse({0.0f, 0.6f, 0.1f});
            course.player->RequestJump();
            // A walker that jumped off the course (the circle drifts with the assist's
            // jumps) starts again on it: falling through the void costs nothing to measure.
            if (course.player->simulatedPosition().y < -5.0f) course.player->Teleport({10.0f, 0.0f, 10.0f});
        }
        if (characterOnly) {
            course.player->FixedUpdate();
        } else {
            engine.world().RunFixedUpdate();
            physics.Step(engine::core::kFixedDeltaTime);
        }
    }
    state.counters["bodies"] = static_cast<double>(physics.bodyCount());
    // Where the player ended up: on the course (feet near 0 or 1), not fallen off it.
    state.counters["feet_y"] = course.player->simulatedPosition().y;
}

void BM_FixedStep(benchmark::State& state) {
    RunSteps(state, static_cast<int>(state.range(0)), false);
}
BENCHMARK(BM_FixedStep)->Arg(3000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// The same with one collider object per block, for comparison.
void BM_FixedStepColliderBlocks(benchmark::State& state) {
    RunSteps(state, static_cast<int>(state.range(0)), false, false);
}
BENCHMARK(BM_FixedStepColliderBlocks)->Arg(3000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// The character's own step (sweeps, ground, riding) as the course grows.
void BM_CharacterStep(benchmark::State& state) {
    RunSteps(state, static_cast<int>(state.range(0)), true);
}
BENCHMARK(BM_CharacterStep)->Arg(1000)->Arg(3000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// The same with the auto-jump assist on: its probes run on every step on the ground.
void BM_CharacterStepAutoJump(benchmark::State& state) {
    RunSteps(state, static_cast<int>(state.range(0)), true, true, true);
}
BENCHMARK(BM_CharacterStepAutoJump)->Arg(3000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

namespace {
// Loading a course of that many blocks and leaving it again (a scene load), bodies included.
void BM_LoadAndUnloadCourse(benchmark::State& state) {
    engine::platform::Engine engine;
    const int blocks = static_cast<int>(state.range(0));
    engine.world().RegisterScene("B", [blocks](engine::scene::World& w) { Build(w, blocks, 60, 30); });
    engine.world().RegisterScene("Empty", [](engine::scene::World&) {});
    for (auto _ : state) {
        engine.world().LoadSceneNow("B");
        engine.world().LoadSceneNow("Empty");
    }
}
BENCHMARK(BM_LoadAndUnloadCourse)->Arg(3000)->Arg(10000)->Unit(benchmark::kMillisecond);
}  // namespace
