// Costs of the skins shop: opening it (twenty slots set from the save) and painting it with
// its twenty animated previews at a phone's size. The previews go to the renderer as one
// batch of model triangles: one draw call, counted here.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "engine/platform/engine.h"
#include "engine/prefs/store.h"
#include "engine/render/ui_renderer.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas_painter.h"
#include "game/frame/zarn_save.h"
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

struct Fixture {
    std::filesystem::path dir = std::filesystem::temp_directory_path() / "zarn-shop-bench";
    engine::platform::Engine engine;
    engine::render::UiRenderer renderer;
    Fixture() {
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        engine.prefs().Open(dir / "prefs.db");
        game::frame::ZarnSave::Init();
        std::string error;
        renderer.LoadAssets(&error);
        engine.world().RegisterScene("Shop", BuildShop);
        engine.world().LoadSceneNow("Shop");
        engine.RunFor(0.1);
    }
    ~Fixture() { std::filesystem::remove_all(dir); }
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
}
BENCHMARK(BM_PaintSkins)->Unit(benchmark::kMicrosecond);

}  // namespace
