// The race against one's best: what recording costs each physics step, and what reading the
// longest course's ghost back costs when the course loads.
#include <benchmark/benchmark.h>

#include "game/level/ghost_run.h"

namespace {

using game::level::GhostRun;
using game::level::GhostSample;

GhostRun TwoMinuteRun() {
    GhostRun run;
    run.level = 54;
    run.totalSeconds = 120.0f;
    run.checkpointSeconds = {20, 45, 70, 95, 110};
    const auto state = run.StateIndex("Run");
    for (int i = 0; i < 1200; ++i)
        run.samples.push_back(GhostSample{{i * 0.3f, 2.0f, i * 0.1f}, i * 1.5f, 0, state});
    return run;
}

// One physics step of recording: a sample every fifth step, as the race takes them.
void BM_GhostRecordStep(benchmark::State& state) {
    GhostRun run;
    int step = 0;
    for (auto _ : state) {
        if (step++ % 5 == 0) {
            GhostSample s{{1.0f, 2.0f, 3.0f}, 90.0f, 0, run.StateIndex("Run")};
            run.samples.push_back(s);
            if (run.samples.size() > 60000) run.samples.clear();
        }
        benchmark::DoNotOptimize(run.samples.data());
    }
}
BENCHMARK(BM_GhostRecordStep);

void BM_GhostDecodeLongestCourse(benchmark::State& state) {
    const std::string text = TwoMinuteRun().Encode();
    state.counters["bytes"] = static_cast<double>(text.size());
    std::string why;
    for (auto _ : state) benchmark::DoNotOptimize(GhostRun::Decode(text, 54, &why));
}
BENCHMARK(BM_GhostDecodeLongestCourse)->Unit(benchmark::kMicrosecond);

void BM_GhostEncodeLongestCourse(benchmark::State& state) {
    const GhostRun run = TwoMinuteRun();
    for (auto _ : state) benchmark::DoNotOptimize(run.Encode());
}
BENCHMARK(BM_GhostEncodeLongestCourse)->Unit(benchmark::kMicrosecond);

}  // namespace
