// What a course costs the renderer: merging 3,000 blocks, and drawing that course with 60
// items and 6 animated characters at 1280x720 (Mesa's software renderer here), and with
// 2,000 items (the most a course may hold).
//   build/release/bench/render_bench
//   LP_NUM_THREADS=2 build/release/bench/render_bench --benchmark_filter=Draw
#include <benchmark/benchmark.h>

#include <random>

#include "engine/anim/animator.h"
#include "engine/anim/standard_controller.h"
#include "engine/platform/engine.h"
#include "engine/platform/shell.h"
#include "engine/render/camera.h"
#include "engine/render/model_renderer.h"
#include "engine/render/particles.h"
#include "engine/render/renderer.h"
#include "engine/render/static_geometry.h"
#include "game/art/block_catalog.h"
#include "game/art/model_catalog.h"

namespace {

using game::art::BlockMaterial;

// A course of islands along a winding route, 3,000 blocks in all: each island a top of
// grass over layers of dirt and stone that narrow downwards, like the real courses.
std::vector<engine::render::StaticBlock> MakeCourse(std::size_t target = 3000) {
    // The seed is fixed, so every run yields the same islands, and the merge and draw benchmarks
    // work on an identical course.
    std::mt19937 rng(42);
    std::vector<engine::render::StaticBlock> blocks;
    glm::ivec3 at(0, 0, 0);
    int heading = 0;
    while (blocks.size() < target) {
        const int size = 2 + static_cast<int>(rng() % 4);  // 2..5 wide
        const int depth = 1 + static_cast<int>(rng() % 3);
        const auto top = static_cast<BlockMaterial>(rng() % 4 == 0 ? static_cast<int>(BlockMaterial::Sand)
                                                                   : static_cast<int>(BlockMaterial::Grass));
        // Layer y spans y to size - y on both axes, losing a block on every side per level: size 5
        // at depth 3 gives 25, 9 and 1 blocks. A size 2 island has nothing below its top, because
        // at y = 1 the range is already empty. All three loops recheck the target, so the last
        // island is cut short and the count comes out exact.
        for (int y = 0; y < depth && blocks.size() < target; ++y)
            for (int x = y; x < size - y && blocks.size() < target; ++x)
                for (int z = y; z < size - y && blocks.size() < target; ++z) {
                    const glm::vec3 p = glm::vec3(at + glm::ivec3(x, -y, z));
                    const BlockMaterial m = y == 0   ? top
                                            : y == 1 ? BlockMaterial::Dirt
                                                     : BlockMaterial::Stone;
                    blocks.push_back({p, p + glm::vec3(1), static_cast<int>(m)});
                }
        const int gap = 2 + static_cast<int>(rng() % 3);
        // About one island in five turns the route. Adding 1 or 3 modulo 4 is a quarter turn to
        // either side, so the route never doubles straight back: from heading 0 it goes to 1 or 3,
        // not 2.
        if (rng() % 5 == 0) heading = (heading + (rng() % 2 ? 1 : 3)) % 4;
        const glm::ivec3 step[4] = {{0, 0, 1}, {1, 0, 0}, {0, 0, -1}, {-1, 0, 0}};
        // The corner moves by the island's width plus the gap, so size 3 with gap 2 shifts it 5
        // cells, and the height changes by -1, 0 or 1.
        at += step[heading] * (size + gap) + glm::ivec3(0, static_cast<int>(rng() % 3) - 1, 0);
    }
    return blocks;
}

// The course is made before the loop, so only the merge is timed.
void BM_MergeCourse(benchmark::State& state) {
    const auto blocks = MakeCourse();
    const auto& looks = game::art::BlockLooks();
    std::size_t triangles = 0;
    for (auto _ : state) {
        auto result = engine::render::StaticGeometryBuilder::Build(blocks, looks, 2);
        // Overwritten on each pass, not summed, so the counter reports the triangles of a single
        // merge.
        triangles = result.buckets[0].triangleCount() + result.buckets[1].triangleCount();
        benchmark::DoNotOptimize(result);
    }
    state.counters["blocks"] = static_cast<double>(blocks.size());
    state.counters["triangles"] = static_cast<double>(triangles);
}
BENCHMARK(BM_MergeCourse)->Unit(benchmark::kMillisecond);

void BM_DrawCourse(benchmark::State& state) {
    const auto items = static_cast<int>(state.range(0));
    engine::platform::Engine engine;
    engine::platform::Shell shell;
    engine::platform::Shell::Options options;
    options.headless = true;
    options.needGl = true;
    std::string error;
    if (!shell.Init(options, &error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    // Declared after the shell so that it is destroyed before it, and initialised second because
    // it needs the shell's GL functions.
    engine::render::Renderer renderer;
    if (!renderer.Init(shell.glApi(), &error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    const auto course = MakeCourse();
    // Capturing by reference works because the scene is loaded below, while the course and the
    // item count are still in scope.
    engine.world().RegisterScene("Course", [&](engine::scene::World& w) {
        auto* geometry = w.CreateObject("Course")->AddBehaviour<engine::render::StaticGeometry>();
        geometry->materials = game::art::BlockBucketMaterials();
        geometry->SetBlocks(course, game::art::BlockLooks());
        // The items on the first islands along the route, where the camera looks.
        const auto itemLook = game::art::ItemsMaterial();
        // Coin is listed twice, so two items in five are coins: 24 of 60.
        const engine::render::ModelPtr kinds[] = {game::art::models::Coin(), game::art::models::Coin(),
                                                  game::art::models::Chest(), game::art::models::Tnt(),
                                                  game::art::models::Checkpoint()};
        for (int i = 0; i < items; ++i) {
            // 7 and 400 share no factor, so the first 400 items land on different blocks; with
            // 2,000 items each of those blocks is used five times.
            const auto& b = course[static_cast<std::size_t>(i * 7) % 400];
            auto* o = w.CreateObject("Item");
            o->transform().SetPosition(glm::vec3(b.min.x + 0.5f, b.max.y + 0.3f, b.min.z + 0.5f));
            auto* r = o->AddBehaviour<engine::render::ModelRenderer>();
            r->model = kinds[i % 5];
            r->material = itemLook;
        }
        for (int i = 0; i < 6; ++i) {
            const auto& b = course[static_cast<std::size_t>(i * 31) % 300];
            auto* o = w.CreateObject("Character");
            o->transform().SetPosition(glm::vec3(b.min.x + 0.5f, b.max.y, b.min.z + 0.5f));
            auto* r = o->AddBehaviour<engine::render::ModelRenderer>();
            // The first four characters each take their own skin index, and the last two are
            // brutes sharing the items' material.
            r->model = i < 4 ? game::art::models::Character() : game::art::models::Brute();
            r->material = i < 4 ? game::art::SkinMaterial(i) : itemLook;
            auto* a = o->AddBehaviour<engine::anim::Animator>();
            a->controller = engine::anim::StandardController();
            a->SetFloat("Speed", 1.0f);
        }
        auto* glow = w.CreateObject("Glow");
        glow->transform().SetPosition(glm::vec3(course[20].min) + glm::vec3(0.5f, 1.5f, 0.5f));
        glow->AddBehaviour<engine::render::ParticleEmitter>()->settings =
            engine::render::ParticleSettings::RisingGlow({0.3f, 1.0f, 0.8f, 1.0f});
        // The third-person view from behind the start.
        auto* cam = w.CreateObject("Camera");
        // The route starts at the origin with heading 0, which is +z, so a camera at negative z
        // looks along it.
        cam->transform().SetPosition({2.0f, 4.5f, -5.0f});
        cam->transform().LookAt({2.0f, 1.0f, 8.0f});
        cam->AddBehaviour<engine::render::Camera>();
    });
    engine.world().LoadSceneNow("Course");
    for (int i = 0; i < 3; ++i) renderer.Render(engine.world(), 1280, 720);  // uploads
    // Waits for the warm-up frames to complete, so their work isn't charged to the first timed
    // one.
    engine::render::gl::Finish();
    for (auto _ : state) {
        engine.Frame();
        renderer.Render(engine.world(), 1280, 720);
        // Without this wait the loop could time the queueing of GL commands and not the drawing
        // itself.
        engine::render::gl::Finish();
    }
    // A rate counter is divided by the elapsed time, so 120 frames in 3 seconds show as 40.
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["draw_calls"] = renderer.stats().drawCalls;
    state.counters["triangles"] = static_cast<double>(renderer.stats().triangles);
}
// Wall time is used because a software rasteriser may draw on worker threads, whose work the main
// thread's CPU time would miss.
BENCHMARK(BM_DrawCourse)->Arg(60)->Arg(2000)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

}  // namespace
