// Costs of the save store and of start-up: saving the whole document of a player far into
// the game, and everything the game does before its first splash frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <random>
#include <string>

#include "content/scenes/scene_table.h"
#include "engine/platform/engine.h"
#include "game/flow/zarn_execute.h"
#include "game/progression/first_run.h"
#include "game/save/json_utils.h"
#include "game/save/zarn_save.h"

namespace {

using game::frame::ZarnSave;

std::filesystem::path FreshDir() {
    static std::mt19937_64 rng(7);
    auto dir = std::filesystem::temp_directory_path() / ("zarn-bench-" + std::to_string(rng()));
    std::filesystem::create_directories(dir);
    return dir;
}

// A late-game document: every course won, every skin and pet, the whole calendar.
game::frame::ZarnConfig FullDocument() {
    game::frame::ZarnConfig c;
    auto& data = c.GameData.emplace();
    data.MaxLevel = 55;
    data.Money = 1'234'567;
    for (int level = 1; level <= 55; ++level)
        data.Leaderboards.push_back({.Level = level, .BestTime = 40 + level * 3, .NumberDie = level % 7});
    auto& skins = c.SkinData.emplace();
    for (int id = 0; id < 20; ++id)
        skins.Owners.push_back({.Id = id, .NumberWatchAds = id % 4, .IsClaim = true});
    auto& pets = c.AnimalData.emplace();
    for (int id = 0; id < 10; ++id) pets.Owners.push_back(id);
    auto& days = c.DailyRewardData.emplace();
    for (int day = 1; day <= 8; ++day) days.Owners.push_back({.Day = day, .IsClaim = day < 8});
    auto& challenges = c.ChallengeData.emplace();
    for (int level = 6; level <= 55; ++level) {
        challenges.OwnerOne.LevelPassList.push_back(level);
        challenges.OwnerTwo.LevelPassList.push_back(level);
        challenges.OwnerThree.LevelPassList.push_back(level);
    }
    c.IsFirst = c.IsSecond = true;
    return c;
}

// Reports the slowest single iteration too: a save must never stall a frame.
void ReportSlowest(benchmark::State& state, double slowestUs) {
    state.counters["slowest_us"] = benchmark::Counter(slowestUs, benchmark::Counter::kAvgThreads);
}

void BM_SerialiseDocument(benchmark::State& state) {
    const auto config = FullDocument();
    std::size_t bytes = 0;
    for (auto _ : state) {
        std::string text = game::frame::JsonUtils::ExportDataString(config);
        bytes = text.size();
        benchmark::DoNotOptimize(text);
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_SerialiseDocument)->Unit(benchmark::kMicrosecond);

// Serialise and store under "zarnConfig": what every changing model operation does.
void BM_SaveWholeDocument(benchmark::State& state) {
    const auto dir = FreshDir();
    double slowest = 0;
    {
        engine::platform::Engine engine;
        engine.prefs().Open(dir / "prefs.db");
        ZarnSave::ZarnConfig = FullDocument();
        for (auto _ : state) {
            const auto start = std::chrono::steady_clock::now();
            ZarnSave::SaveZarnConfig();
            slowest = std::max(
                slowest,
                std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
        }
    }
    ReportSlowest(state, slowest);
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_SaveWholeDocument)->Unit(benchmark::kMicrosecond);

void BM_LoadWholeDocument(benchmark::State& state) {
    const auto dir = FreshDir();
    {
        engine::platform::Engine engine;
        engine.prefs().Open(dir / "prefs.db");
        ZarnSave::ZarnConfig = FullDocument();
        ZarnSave::SaveZarnConfig();
        for (auto _ : state) game::progression::FirstRun::Load();
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_LoadWholeDocument)->Unit(benchmark::kMicrosecond);

// From nothing to the first splash frame, headless: the engine, the preferences store, the
// scene table, the splash with its first-run work, and one frame. Arg 0: a fresh install;
// arg 1: a returning player with the full document.
void BM_StartupToFirstSplashFrame(benchmark::State& state) {
    const bool returning = state.range(0) == 1;
    double slowest = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const auto dir = FreshDir();
        if (returning) {
            engine::platform::Engine seed;
            seed.prefs().Open(dir / "prefs.db");
            ZarnSave::ZarnConfig = FullDocument();
            ZarnSave::SaveZarnConfig();
        }
        ZarnSave::ZarnConfig = {};
        game::frame::ZarnExecute::IsInit = false;
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        {
            engine::platform::Engine engine;
            engine.prefs().Open(dir / "prefs.db");
            content::scenes::RegisterScenes(engine.world());
            engine.world().LoadSceneNow(content::scenes::kFirstScene);
            engine.Frame();
            slowest = std::max(
                slowest,
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
            state.PauseTiming();
        }
        std::filesystem::remove_all(dir);
        state.ResumeTiming();
    }
    state.counters["slowest_ms"] = slowest;
}
BENCHMARK(BM_StartupToFirstSplashFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(30);

}  // namespace
