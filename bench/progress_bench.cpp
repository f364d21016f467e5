// Costs of the menu's course map: opening it (55 slots configured, then the first frame
// turned into triangles at a phone's size) and a frame of scrolling it.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "engine/platform/engine.h"
#include "engine/render/ui_renderer.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas_painter.h"
#include "game/progression/first_run.h"
#include "game/progression/popup_map.h"
#include "game/progression/progress_prefabs.h"
#include "game/save/game_models.h"
#include "game/save/zarn_save.h"
#include "game/ui/ui_prefabs.h"

namespace {

struct Fixture {
    std::filesystem::path dir = std::filesystem::temp_directory_path() / "zarn-progress-bench";
    engine::platform::Engine engine;
    engine::render::UiRenderer renderer;
    Fixture() {
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        engine.prefs().Open(dir / "prefs.db");
        game::progression::FirstRun::Init();
        game::frame::GameModels::GetData().MaxLevel = 30;
        game::frame::GameModels::SetCurrentLevel(30);
        std::string error;
        renderer.LoadAssets(&error);
        engine.world().RegisterScene("Menu", [](engine::scene::World& w) {
            game::progression::ProgressPrefabs::Map(game::ui::UiPrefabs::Canvas(w, "Popups", 10));
        });
        engine.world().LoadSceneNow("Menu");
    }
    ~Fixture() { std::filesystem::remove_all(dir); }
};

// The map's button pressed: every slot configured, the pulse started, and the frame drawn.
void BM_OpenMap(benchmark::State& state) {
    Fixture f;
    auto* map = game::progression::PopupMap::Instance();
    for (auto _ : state) {
        map->Show();
        engine::ui::PaintCanvases(f.engine.world(), f.renderer, {2400, 1080});
        benchmark::DoNotOptimize(f.renderer.vertexCount());
    }
    state.counters["vertices"] = static_cast<double>(f.renderer.vertexCount());
}
BENCHMARK(BM_OpenMap)->Unit(benchmark::kMicrosecond);

// One frame of a scroll across the open map: the strip moved, tweens and layout run, drawn.
void BM_ScrollMapFrame(benchmark::State& state) {
    Fixture f;
    auto* map = game::progression::PopupMap::Instance();
    map->Show();
    f.engine.RunFor(0.5);
    float x = 0.0f;
    for (auto _ : state) {
        x = x >= 1.0f ? 0.0f : x + 0.01f;
        map->Scroll->SetHorizontalNormalizedPosition(x);
        f.engine.Frame();
        engine::ui::PaintCanvases(f.engine.world(), f.renderer, {2400, 1080});
        benchmark::DoNotOptimize(f.renderer.vertexCount());
    }
}
BENCHMARK(BM_ScrollMapFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
