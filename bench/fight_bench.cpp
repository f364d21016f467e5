// The largest fight: its navigation mesh built from the course's blocks, the whole course
// loaded (mesh included), and one frame with every enemy chasing the player, with the crowd's
// share of it on its own.
//   build/release/bench/fight_bench
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <variant>

#include "content/courses/course_nav.h"
#include "content/courses/course_templates.h"
#include "engine/nav/nav_surface.h"
#include "engine/platform/engine.h"
#include "engine/pool/pool.h"
#include "engine/scene/object.h"
#include "engine/scene/templates.h"
#include "engine/scene/world.h"
#include "game/base/pool_utils.h"
#include "game/base/tags.h"
#include "game/level/level_events.h"
#include "game/modes/enemy_fight.h"

namespace {

// The fight course with the most blocks and enemies.
std::string LargestFight() {
    std::string best;
    // Starting at zero with a strict comparison, the first of equally large courses wins, and the
    // name stays empty if no course has a fight.
    std::size_t most = 0;
    for (const std::string& name : content::courses::RegisteredCourseNames()) {
        const auto def = content::courses::RegisteredCourse(name);
        if (!def->fight) continue;
        // One enemy weighs as much as 20 blocks: 300 blocks with 10 enemies score 500 and beat 400
        // blocks with 4 enemies, which score 480.
        const std::size_t size = def->blocks.size() + 20 * def->fight->enemies.size();
        if (size > most) {
            most = size;
            best = name;
        }
    }
    return best;
}

// Common setup for the benchmarks here: an engine with a small scene loaded, the courses
// registered and the largest fight picked. Each benchmark makes its own, outside the timed loop.
struct Scene {
    engine::platform::Engine engine;
    std::string name;
    Scene() {
        engine.world().RegisterScene("Bench", [](engine::scene::World& world) {
            // Each pool object carries the same name as the pool it holds. They are in the scene
            // before any course is instantiated.
            for (std::string_view pool : {game::frame::PoolUtils::kPools, game::frame::PoolUtils::kSoundPool})
                world.CreateObject(std::string(pool))->AddBehaviour<engine::pool::Pool>(std::string(pool));
        });
        engine.world().LoadSceneNow("Bench");
        content::courses::RegisterCourseTemplates();
        // Must follow the registration, because the choice is made from the registered course
        // names.
        name = LargestFight();
    }
};

// Times the mesh build alone, straight from the course definition, with no course object in the
// world.
void BuildLargestArenaMesh(benchmark::State& state) {
    Scene scene;
    const auto def = content::courses::RegisteredCourse(scene.name);
    int polygons = 0;
    for (auto _ : state) {
        auto built = content::courses::BuildCourseNav(*def);
        benchmark::DoNotOptimize(built);
        // std::get throws if the build gave back its other alternative, so a failed build stops
        // the benchmark instead of being timed as a mesh.
        polygons = std::get<engine::nav::NavMeshPtr>(built)->polygonCount();
    }
    state.SetLabel(scene.name + ": " + std::to_string(def->blocks.size()) + " blocks, " +
                   std::to_string(polygons) + " polygons");
}
BENCHMARK(BuildLargestArenaMesh)->Unit(benchmark::kMillisecond);

void LoadLargestFightCourse(benchmark::State& state) {
    Scene scene;
    for (auto _ : state) {
        engine::scene::Object* course = engine::scene::Templates::Instantiate(scene.name);
        benchmark::DoNotOptimize(course);
        // Destroying the course and ending the frame stay off the clock, so the figure covers
        // loading only and courses do not pile up between passes.
        state.PauseTiming();
        scene.engine.world().Destroy(course);
        scene.engine.EndFrame();
        state.ResumeTiming();
    }
    state.SetLabel(scene.name + ", navigation mesh included");
}
BENCHMARK(LoadLargestFightCourse)->Unit(benchmark::kMillisecond);

// A player on the far island walking a circle, so every enemy keeps chasing a moving target.
struct Chase : Scene {
    engine::scene::Object* player = nullptr;
    engine::nav::NavSurface* surface = nullptr;
    double angle = 0.0;
    glm::vec3 centre{0.0f};
    engine::core::Connections wiring;
    Chase() {
        const auto def = content::courses::RegisteredCourse(name);
        {
            engine::scene::World::BuildScope scope(engine.world());
            engine::scene::Object* course = engine::scene::Templates::Instantiate(name);
            surface = course->GetBehaviour<engine::nav::NavSurface>();
            player = engine.world().CreateObject("Player");
            player->SetTag("Player");
            player->SetLayer(game::frame::Layers::Player);
        }
        centre = def->fight->tnt.back();
        auto* events = engine.world().CreateObject("LevelEvents")->AddBehaviour<game::level::LevelEvents>();
        wiring += events->AskPlayerBody.Subscribe(
            [this](engine::scene::Transform*& body) { body = &player->transform(); });
        Step();
        // Every enemy has taken its target: the last wave has woken and retargeted.
        float lastWake = 0.0f;
        for (const auto& e : def->fight->enemies) lastWake = std::max(lastWake, e.wake);
        engine.RunFor(static_cast<double>(lastWake) + 1.2);
    }
    void Step() {
        angle += 0.05;
        player->transform().SetPosition(centre +
                                        glm::vec3(std::cos(angle) * 2.0f, 0.0f, std::sin(angle) * 2.0f));
    }
    int chasing() {
        int n = 0;
        for (auto* e : engine.world().FindObjectsOfType<game::modes::EnemyFight>())
            n += e->hasTarget() ? 1 : 0;
        return n;
    }
};

void FrameOfTheLargestFight(benchmark::State& state) {
    Chase chase;
    for (auto _ : state) {
        chase.Step();
        chase.engine.Frame();
    }
    // Counted after the last frame, so the label shows how many enemies still had a target at the
    // end of the run.
    state.SetLabel(chase.name + ": " + std::to_string(chase.chasing()) + " enemies chasing, whole frame");
}
BENCHMARK(FrameOfTheLargestFight)->Unit(benchmark::kMicrosecond);

void CrowdUpdateOfTheLargestFight(benchmark::State& state) {
    Chase chase;
    for (auto _ : state) {
        state.PauseTiming();
        chase.Step();
        chase.engine.Frame();  // destinations set by the enemies, as in a frame
        state.ResumeTiming();
        chase.surface->LateUpdate();
    }
    // The frame's own late update has moved the clock on half a step: this call steps the crowd.
    state.SetLabel(chase.name + ": " + std::to_string(chase.surface->crowd()->count()) +
                   " agents, one crowd step (1/30 s) and agents moved");
}
BENCHMARK(CrowdUpdateOfTheLargestFight)->Unit(benchmark::kMicrosecond);

}  // namespace
