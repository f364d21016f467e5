// Costs of the service layer on the frame: the main-queue drain every frame pays, a
// notification, an analytics event written to the data folder, and a whole frame of the run's
// ad and analytics components with a house ad on screen.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "content/scenes/service_object.h"
#include "engine/platform/engine.h"
#include "game/ads/ads_manager.h"
#include "services/ads/desktop_ad_network.h"
#include "services/analytics/desktop_analytics.h"
#include "services/dispatch/main_queue.h"
#include "services/dispatch/provider.h"

namespace {

std::filesystem::path BenchDir() {
    auto dir = std::filesystem::temp_directory_path() / "zarn-services-bench";
    std::filesystem::create_directories(dir);
    return dir;
}

// Every frame drains the queue, usually with nothing in it.
void BM_MainQueueDrainIdle(benchmark::State& state) {
    services::dispatch::MainQueue queue;
    queue.PostAt(1'000'000'000, [] {});
    engine::core::Ticks now = 0;
    for (auto _ : state) queue.Drain(now++);
}
BENCHMARK(BM_MainQueueDrainIdle);

// One notification to three listeners (the ad manager, the app-open components).
void BM_SignalRaise(benchmark::State& state) {
    engine::core::Signal<bool> signal;
    int count = 0;
    auto a = signal.Subscribe([&](bool) { ++count; });
    auto b = signal.Subscribe([&](bool) { ++count; });
    auto c = signal.Subscribe([&](bool) { ++count; });
    for (auto _ : state) signal.Raise(true);
    benchmark::DoNotOptimize(count);
}
BENCHMARK(BM_SignalRaise);

// One analytics event with a parameter, appended and flushed to analytics.jsonl.
void BM_AnalyticsEventToFile(benchmark::State& state) {
    const auto dir = BenchDir();
    services::dispatch::MainQueue queue;
    {
        services::analytics::DesktopAnalytics sdk(dir, queue);
        for (auto _ : state) sdk.LogEvent("PlayLevel", "Play", std::int64_t{12});
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_AnalyticsEventToFile);

// A whole headless frame with the run's service components started and an interstitial on
// screen (its countdown text refreshed every frame), against the same frame without them.
void BM_FrameWithServices(benchmark::State& state) {
    const bool withServices = state.range(0) != 0;
    services::dispatch::MainQueue queue;
    services::ads::AdSettings settings;
    settings.initDelaySeconds = 0.0;
    settings.loadLatencySeconds = 0.0;
    settings.interstitialCloseAfterSeconds = 1e6;
    auto network = std::make_unique<services::ads::DesktopAdNetwork>(settings, queue, 1);
    services::dispatch::ScopedProvider<services::ads::MediationSdk> slot(network.get());
    {
        engine::platform::Engine engine;
        engine.AddPreUpdateHook([&] { queue.Drain(engine.clock().UnscaledNow()); });
        engine.world().RegisterScene("B", [&](engine::scene::World& w) {
            if (!withServices) return;
            engine::scene::Object* holder = w.CreateObject("ZarnExecute");
            w.DontDestroyOnLoad(holder);
            content::scenes::AddServiceComponents(w, *holder);
        });
        engine.world().LoadSceneNow("B");
        for (int i = 0; i < 10; ++i) engine.Frame();
        if (withServices) {
            game::ads::AdsManager::Existing()->ShowInterNoCapping();
            engine.Frame();
            if (!network->overlay()) state.SkipWithError("no ad on screen");
        }
        for (auto _ : state) engine.Frame();
    }
    network.reset();
}
BENCHMARK(BM_FrameWithServices)->Arg(0)->Arg(1);

}  // namespace
