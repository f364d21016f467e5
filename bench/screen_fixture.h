#pragma once
#include <filesystem>
#include <string>

#include "engine/platform/engine.h"
#include "engine/prefs/store.h"
#include "engine/render/ui_renderer.h"
#include "engine/scene/world.h"
#include "game/progression/first_run.h"
#include "game/save/zarn_save.h"

namespace bench_support {

// An engine on a fresh store in a temporary folder, a first-start save, an interface renderer
// for painting without GL, and one scene built by `build` and loaded.
struct ScreenFixture {
    std::filesystem::path dir;
    engine::platform::Engine engine;
    engine::render::UiRenderer renderer;

    ScreenFixture(const std::string& name, engine::scene::SceneBuilder build)
        : dir(std::filesystem::temp_directory_path() / ("zarn-" + name + "-bench")) {
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        engine.prefs().Open(dir / "prefs.db");
        game::progression::FirstRun::Init();
        std::string error;
        renderer.LoadAssets(&error);
        engine.world().RegisterScene(name, std::move(build));
        engine.world().LoadSceneNow(name);
    }
    ~ScreenFixture() { std::filesystem::remove_all(dir); }
};

}  // namespace bench_support
