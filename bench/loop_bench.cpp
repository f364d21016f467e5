// Costs of the course's end, pause and settings screens: building all of them with a game
// scene, painting the win screen over the HUD at a phone's size, and a settings popup opening
// (every widget refreshed from the store).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "bench/screen_fixture.h"
#include "engine/platform/engine.h"
#include "engine/prefs/store.h"
#include "engine/render/ui_renderer.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas_painter.h"
#include "game/save/zarn_save.h"
#include "game/ui/loop_prefabs.h"
#include "game/ui/popup_settings.h"
#include "game/ui/popup_win.h"
#include "game/ui/ui_prefabs.h"

namespace {

namespace gui = game::ui;

void BuildScreens(engine::scene::World& w) {
    engine::scene::Object* canvas = gui::UiPrefabs::Canvas(w, "Canvas", 0);
    gui::UiPrefabs::Hud(canvas);
    engine::scene::Object* popups = gui::UiPrefabs::Canvas(w, "Popups", 10);
    gui::LoopPrefabs::Win(popups);
    gui::LoopPrefabs::Died(popups);
    gui::LoopPrefabs::Reborn(popups);
    gui::LoopPrefabs::Pause(popups);
    gui::LoopPrefabs::Settings(popups, true);
    gui::LoopPrefabs::Rate(popups);
}

struct Fixture : bench_support::ScreenFixture {
    Fixture() : ScreenFixture("Screens", BuildScreens) {}
};

// Loading a scene that holds the HUD and the six screens (what they add to a course's load).
void BM_BuildCourseScreens(benchmark::State& state) {
    Fixture f;
    for (auto _ : state) f.engine.world().LoadSceneNow("Screens");
}
BENCHMARK(BM_BuildCourseScreens)->Unit(benchmark::kMicrosecond);

// The win screen over the HUD, turned into triangles at 2400x1080.
void BM_PaintWinScreen(benchmark::State& state) {
    Fixture f;
    game::frame::WinRun run;
    run.level = 7;
    run.time = 62;
    run.gold = 240;
    run.starsEarned = run.starsAfter = 3;
    run.par = 75;
    gui::PopupWin::Instance()->Show(run);
    f.engine.RunFor(1.5);
    for (auto _ : state) {
        engine::ui::PaintCanvases(f.engine.world(), f.renderer, {2400, 1080});
        benchmark::DoNotOptimize(f.renderer.vertexCount());
    }
    state.counters["vertices"] = static_cast<double>(f.renderer.vertexCount());
}
BENCHMARK(BM_PaintWinScreen)->Unit(benchmark::kMicrosecond);

// Opening the settings: every widget reads its stored value.
void BM_ShowSettings(benchmark::State& state) {
    Fixture f;
    auto* settings = gui::PopupSettings::Instance();
    for (auto _ : state) settings->Show();
}
BENCHMARK(BM_ShowSettings)->Unit(benchmark::kMicrosecond);

}  // namespace
