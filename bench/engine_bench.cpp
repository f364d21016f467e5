// Per-frame costs of the engine core: behaviours, waiting routines, running tweens, and
// preferences writes. Figures are per item, so they compare directly with the frame budget.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "engine/platform/engine.h"
#include "engine/routine/scheduler.h"
#include "engine/tween/tweener.h"

namespace {

struct Spinner : engine::scene::Behaviour {
    float angle = 0.0f;
    void Update() override { angle += 0.01f; }
};

struct Sleeper : engine::scene::Behaviour {
    engine::routine::Routine Sleep() {
        for (;;) co_await engine::routine::WaitSeconds(3600.0);
    }
};

// One frame with 10,000 updated behaviours; reported per behaviour.
void BM_BehaviourUpdate(benchmark::State& state) {
    engine::platform::Engine engine;
    engine.world().RegisterScene("B", [](engine::scene::World& w) {
        for (int i = 0; i < 10'000; ++i) w.CreateObject("s")->AddBehaviour<Spinner>();
    });
    engine.world().LoadSceneNow("B");
    engine.Frame();
    for (auto _ : state) engine.world().RunUpdate();
    state.SetItemsProcessed(state.iterations() * 10'000);
}
BENCHMARK(BM_BehaviourUpdate);

// A whole frame while 10,000 routines wait; reported per routine.
void BM_WaitingRoutines(benchmark::State& state) {
    engine::platform::Engine engine;
    engine.world().RegisterScene("R", [](engine::scene::World&) {});
    engine.world().LoadSceneNow("R");
    auto* owner = engine.world().CreateObject("sleepers")->AddBehaviour<Sleeper>();
    for (int i = 0; i < 10'000; ++i) engine.scheduler().Start(*owner, owner->Sleep());
    for (auto _ : state) engine.Frame();
    state.SetItemsProcessed(state.iterations() * 10'000);
}
BENCHMARK(BM_WaitingRoutines);

// A whole frame with 1,000 running move tweens; reported per tween.
void BM_RunningTweens(benchmark::State& state) {
    engine::platform::Engine engine;
    engine.world().RegisterScene("T", [](engine::scene::World&) {});
    engine.world().LoadSceneNow("T");
    for (int i = 0; i < 1'000; ++i) {
        auto* o = engine.world().CreateObject("t");
        engine::tween::Move(*o, {1, 2, 3}, 1.0f).SetLoops(-1, engine::tween::LoopType::Yoyo);
    }
    for (auto _ : state) engine.Frame();
    state.SetItemsProcessed(state.iterations() * 1'000);
}
BENCHMARK(BM_RunningTweens);

// 1,000 preferences writes to a real file; reported per write.
void BM_PrefsWrites(benchmark::State& state) {
    const auto dir = std::filesystem::temp_directory_path() / "zarn-bench-prefs";
    std::filesystem::remove_all(dir);
    engine::prefs::Store store;
    store.Open(dir / "prefs.db");
    int n = 0;
    for (auto _ : state) {
        for (int i = 0; i < 1'000; ++i) store.SetInt("key_" + std::to_string(i % 16), ++n);
    }
    state.SetItemsProcessed(state.iterations() * 1'000);
    store.Close();
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_PrefsWrites)->Unit(benchmark::kMillisecond);

}  // namespace
