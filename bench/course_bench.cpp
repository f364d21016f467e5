// Loading a course: the template built from its definition, every physics body in the world
// and the static blocks merged into meshes (what a course start costs before the first frame).
//   build/release/bench/course_bench
#include <benchmark/benchmark.h>

#include "content/courses/course_templates.h"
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

// Reading and checking every course file at start-up.
void RegisterAllCourses(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(content::courses::RegisterCourseTemplates());
    state.SetLabel(std::to_string(content::courses::RegisteredCourseNames().size()) + " courses");
}
BENCHMARK(RegisterAllCourses)->Unit(benchmark::kMillisecond);

}  // namespace
