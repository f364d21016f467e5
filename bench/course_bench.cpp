// Loading a course: the template built from its definition, every physics body in the world
// and the static blocks merged into meshes (what a course start costs before the first frame).
//   build/release/bench/course_bench
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "content/courses/course_builder.h"
#include "content/courses/course_templates.h"
#include "engine/core/time.h"
#include "engine/physics/physics_world.h"
#include "engine/platform/engine.h"
#include "engine/render/static_geometry.h"
#include "engine/scene/object.h"
#include "engine/scene/templates.h"
#include "engine/scene/world.h"

namespace {

// The course with the most blocks, moving pieces and items.
std::string LargestCourse() {
    std::string best;
    std::size_t most = 0;
    for (const std::string& name : content::courses::RegisteredCourseNames()) {
        const auto def = content::courses::RegisteredCourse(name);
        const std::size_t size = def->blocks.size() + def->rotating.size() + def->turntables.size() +
                                 def->moving.size() + def->coins.size() + def->checkpoints.size() +
                                 def->deathAreas.size();
        if (size > most) {
            most = size;
            best = name;
        }
    }
    return best;
}

void LoadLargestCourse(benchmark::State& state) {
    engine::platform::Engine engine;
    engine.world().RegisterScene("Bench", [](engine::scene::World&) {});
    engine.world().LoadSceneNow("Bench");
    content::courses::RegisterCourseTemplates();
    const std::string name = LargestCourse();
    const auto def = content::courses::RegisteredCourse(name);
    std::size_t bodies = 0, faces = 0;
    for (auto _ : state) {
        engine::scene::Object* course = engine::scene::Templates::Instantiate(name);
        benchmark::DoNotOptimize(course);
        state.PauseTiming();
        bodies = engine.physics().bodyCount();
        faces =
            course->FindChild("Blocks")->GetBehaviour<engine::render::StaticGeometry>()->result().facesKept;
        engine.world().Destroy(course);
        engine.EndFrame();
        state.ResumeTiming();
    }
    state.SetLabel(name + ": " + std::to_string(def->blocks.size()) + " blocks, " + std::to_string(bodies) +
                   " bodies, " + std::to_string(faces) + " faces drawn");
}
BENCHMARK(LoadLargestCourse)->Unit(benchmark::kMillisecond);

// Course 4 with that many extra static blocks beside its route (as bench/frame_cost.sh lays
// them out): what a course start costs as courses grow.
void LoadGrownCourse(benchmark::State& state) {
    engine::platform::Engine engine;
    engine.world().RegisterScene("Bench", [](engine::scene::World&) {});
    engine.world().LoadSceneNow("Bench");
    content::courses::RegisterCourseTemplates();
    auto def = std::make_shared<content::courses::CourseDef>(*content::courses::RegisteredCourse("Level_4"));
    const int extra = static_cast<int>(state.range(0));
    const int side = static_cast<int>(std::sqrt(static_cast<double>(extra))) + 1;
    for (int i = 0; i < extra; ++i)
        def->blocks.push_back(
            {{200.0f + 2.0f * static_cast<float>(i % side), -30.0f, 2.0f * static_cast<float>(i / side)},
             {1.0f, 1.0f, 1.0f},
             "planks"});
    std::size_t bodies = 0;
    for (auto _ : state) {
        engine::scene::Object* course = nullptr;
        {
            engine::scene::World::BuildScope scope(engine.world());
            course = content::courses::BuildCourse(def);
        }
        benchmark::DoNotOptimize(course);
        // The first physics steps after the load, where the broadphase takes the new bodies in.
        for (int i = 0; i < 3; ++i) engine.physics().Step(engine::core::kFixedDeltaTime);
        state.PauseTiming();
        bodies = engine.physics().bodyCount();
        engine.world().Destroy(course);
        engine.EndFrame();
        state.ResumeTiming();
    }
    state.SetLabel(std::to_string(def->blocks.size()) + " blocks, " + std::to_string(bodies) + " bodies");
}
BENCHMARK(LoadGrownCourse)->Arg(0)->Arg(8000)->Unit(benchmark::kMillisecond);

// Reading and checking every course file at start-up.
void RegisterAllCourses(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(content::courses::RegisterCourseTemplates());
    state.SetLabel(std::to_string(content::courses::RegisteredCourseNames().size()) + " courses");
}
BENCHMARK(RegisterAllCourses)->Unit(benchmark::kMillisecond);

}  // namespace
