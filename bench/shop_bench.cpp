// Costs of the skins shop: opening it (twenty slots set from the save) and painting it with
// its twenty animated previews at a phone's size. The previews go to the renderer as one
// batch of model triangles: one draw call ("draws" counts every draw the interface costs).
#include <benchmark/benchmark.h>

#include "bench/screen_fixture.h"
#include "engine/ui/canvas_painter.h"
#include "game/progression/popup_skin.h"
#include "game/progression/shop_prefabs.h"
#include "game/ui/popup_base.h"
#include "game/ui/ui_prefabs.h"

namespace {

void BuildShop(engine::scene::World& w) {
    engine::scene::Object* canvas = game::ui::UiPrefabs::Canvas(w, "Canvas", 0);
    game::ui::UiPrefabs::PanelGold(canvas);
    game::progression::ShopPrefabs::Steve(w, glm::vec3(0.0f), 180.0f, 1.0f);
    game::progression::ShopPrefabs::Skins(game::ui::UiPrefabs::Canvas(w, "Popups", 10));
}

struct Fixture : bench_support::ScreenFixture {
    Fixture() : ScreenFixture("Shop", BuildShop) { engine.RunFor(0.1); }
};

// Opening the shop: the show animation starts and every slot reads its skin's state; then the
// frame that shows it is turned into triangles.
void BM_OpenSkins(benchmark::State& state) {
    Fixture f;
    auto* popup = game::progression::PopupSkin::Instance();
    for (auto _ : state) {
        popup->Show();
        engine::ui::PaintCanvases(f.engine.world(), f.renderer, {2400, 1080});
        benchmark::DoNotOptimize(f.renderer.vertexCount());
        state.PauseTiming();
        popup->PopupBase->Exit();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenSkins)->Unit(benchmark::kMicrosecond);

// A frame of the open shop at 2400x1080 (every preview posed and fitted).
void BM_PaintSkins(benchmark::State& state) {
    Fixture f;
    game::progression::PopupSkin::Instance()->Show();
    f.engine.RunFor(1.0);
    for (auto _ : state) {
        engine::ui::PaintCanvases(f.engine.world(), f.renderer, {2400, 1080});
        benchmark::DoNotOptimize(f.renderer.vertexCount());
    }
    state.counters["vertices"] = static_cast<double>(f.renderer.vertexCount());
    state.counters["draws"] = static_cast<double>(f.renderer.plannedDraws());
}
BENCHMARK(BM_PaintSkins)->Unit(benchmark::kMicrosecond);

}  // namespace
