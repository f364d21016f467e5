// Per-frame costs of the interface: turning the course HUD with an open message box into
// triangles, hit-testing a finger, and laying out a popup's message. The GL draw itself is a
// handful of calls (one per canvas) and is not measured here.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/assets.h"
#include "engine/platform/engine.h"
#include "engine/render/font.h"
#include "engine/render/ui_renderer.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_painter.h"
#include "engine/ui/event_system.h"
#include "engine/ui/text_layout.h"
#include "game/ui/popup_confirm.h"
#include "game/ui/ui_prefabs.h"

namespace {

namespace gui = game::ui;

void BuildCourseInterface(engine::scene::World& w) {
    engine::scene::Object* canvas = gui::UiPrefabs::Canvas(w, "Canvas", 0);
    gui::UiPrefabs::Hud(canvas);
    gui::UiPrefabs::TutorialTrigger(canvas, gui::UiPrefabs::FirstCourseTips());
    gui::UiPrefabs::CollectEffect(canvas, nullptr);
    engine::scene::Object* popups = gui::UiPrefabs::Canvas(w, "Popups", 10);
    gui::UiPrefabs::Confirm(popups);
}

struct Fixture {
    engine::platform::Engine engine;
    engine::render::UiRenderer renderer;
    Fixture() {
        std::string error;
        renderer.LoadAssets(&error);
        engine.world().RegisterScene("Hud", BuildCourseInterface);
        engine.world().LoadSceneNow("Hud");
        gui::PopupConfirm::Instance()->Show("RESTART?",
                                            "Start this course again from the first block? The gold of "
                                            "this run is lost.");
        engine.RunFor(1.0);
    }
};

// The HUD, a tutorial banner and an open message box at a phone's 2400x1080.
void BM_PaintCourseInterface(benchmark::State& state) {
    Fixture f;
    for (auto _ : state) {
        engine::ui::PaintCanvases(f.engine.world(), f.renderer, {2400, 1080});
        benchmark::DoNotOptimize(f.renderer.vertexCount());
    }
    state.counters["vertices"] = static_cast<double>(f.renderer.vertexCount());
}
BENCHMARK(BM_PaintCourseInterface);

// One finger hit-tested against every canvas.
void BM_Raycast(benchmark::State& state) {
    Fixture f;
    engine::ui::Canvas::SetScreenSize({2400, 1080});
    for (auto _ : state)
        benchmark::DoNotOptimize(engine::ui::Raycast(f.engine.world(), {1500.0f, 700.0f}).object);
}
BENCHMARK(BM_Raycast);

// Breaking, shrinking and placing a two-line message.
void BM_LayoutMessage(benchmark::State& state) {
    Fixture f;
    const auto* text = gui::PopupConfirm::Instance()->TxtMessage.Get();
    const engine::ui::Rect rect{{-460.0f, -150.0f}, {460.0f, 150.0f}};
    for (auto _ : state)
        benchmark::DoNotOptimize(engine::ui::LayoutText(*text, rect, f.renderer.font()).glyphs.size());
}
BENCHMARK(BM_LayoutMessage);

// The font at start-up: reading the atlas the build baked, and baking it at run time (what a
// game without the baked files does).
void BM_LoadBakedFont(benchmark::State& state) {
    using engine::render::Font;
    for (auto _ : state) {
        Font font;
        std::string error;
        benchmark::DoNotOptimize(font.LoadBaked(engine::core::AssetPath(Font::kAtlasAsset),
                                                engine::core::AssetPath(Font::kMetricsAsset), &error));
        if (!error.empty()) state.SkipWithError(error.c_str());
    }
}
BENCHMARK(BM_LoadBakedFont)->Unit(benchmark::kMillisecond);

void BM_BakeFont(benchmark::State& state) {
    for (auto _ : state) {
        engine::render::Font font;
        std::string error;
        benchmark::DoNotOptimize(font.Bake(engine::render::Font::DefaultTtfPath(), &error));
    }
}
BENCHMARK(BM_BakeFont)->Unit(benchmark::kMillisecond);

}  // namespace
