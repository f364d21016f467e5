#include "app/game_loop.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <thread>

#include "app/driver.h"
#include "app/dump.h"
#include "app/script.h"
#include "content/scenes/scene_table.h"
#include "content/scenes/showcase_scene.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/platform/data_dir.h"
#include "engine/platform/engine.h"
#include "engine/platform/shell.h"
#include "engine/render/renderer.h"
#include "game/frame/launch_options.h"

namespace app {

namespace {

constexpr const char* kPrefsFile = "prefs.db";

int Fail(int code, const std::string& message) {
    std::fprintf(stderr, "zarn: %s\n", message.c_str());
    return code;
}

std::string WriteText(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) return "cannot write " + path;
    out << text << '\n';
    out.close();
    return out ? std::string() : "cannot write " + path;
}

int DumpPrefs(const std::filesystem::path& dataDir) {
    const std::filesystem::path file = dataDir / kPrefsFile;
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) {
        // Nothing stored yet; reading must not create the store.
        std::printf("{}\n");
        return 0;
    }
    engine::prefs::Store store;
    store.Open(file);
    std::printf("%s\n", PrefsJson(store).dump().c_str());
    return 0;
}

// Elapsed real time for one windowed frame, clamped so a stall (a dragged window, a
// debugger) comes back as one long frame instead of a burst of catch-up steps.
engine::core::Ticks MeasureFrame(std::chrono::steady_clock::time_point& last) {
    const auto now = std::chrono::steady_clock::now();
    const auto us = std::chrono::duration_cast<std::chrono::microseconds>(now - last).count();
    last = now;
    const auto ticks = static_cast<engine::core::Ticks>(us) * (engine::core::kTicksPerSecond / 1'000'000);
    return std::clamp<engine::core::Ticks>(ticks, 0, engine::core::kTicksPerSecond / 10);
}

}  // namespace

int RunGame(const Options& options) {
    // Read the script first: a bad one must fail before anything is written.
    std::optional<Script> script;
    if (!options.drive.empty()) {
        auto loaded = LoadScript(options.drive);
        if (auto* error = std::get_if<std::string>(&loaded)) return Fail(kExitBadScript, *error);
        script = std::move(std::get<Script>(loaded));
    }

    const std::filesystem::path dataDir =
        options.dataDir.empty() ? engine::platform::DefaultDataDir() : std::filesystem::path(options.dataDir);
    if (options.dumpPrefs) return DumpPrefs(dataDir);

    std::error_code ec;
    std::filesystem::create_directories(dataDir, ec);
    if (ec) return Fail(kExitRuntimeError, "cannot create data folder " + dataDir.string() + ": " + ec.message());

    auto& launch = game::frame::LaunchOptions::Get();
    launch.devReset = options.devReset;
    launch.devFull = options.devFull;
    launch.devLevel = options.devLevel;
    launch.controls = options.controls;

    engine::core::Random::Seed(options.seed);
    engine::platform::Engine engine;
    engine.prefs().Open(dataDir / kPrefsFile);
    if (options.devReset) engine.prefs().DeleteAll();

    engine::platform::Shell shell;
    engine::platform::Shell::Options shellOptions;
    shellOptions.headless = options.headless;
    shellOptions.needGl = !options.headless || options.stats || !options.screenshot.empty() || (script && script->needsGl);
    shellOptions.width = options.width;
    shellOptions.height = options.height;
    std::string error;
    if (!shell.Init(shellOptions, &error)) return Fail(kExitRuntimeError, error);

    std::unique_ptr<engine::render::Renderer> renderer;
    if (shell.hasGl()) {
        renderer = std::make_unique<engine::render::Renderer>();
        if (!renderer->Init(shell.glApi(), &error)) return Fail(kExitRuntimeError, "renderer: " + error);
    }

    content::scenes::RegisterScenes(engine.world());
    engine.world().LoadSceneNow(options.showcase ? content::scenes::kShowcaseScene : content::scenes::kFirstScene);

    std::string pendingScreenshot;
    std::string screenshotError;
    auto capture = [&](const std::string& path) {
        const glm::ivec2 size = shell.drawableSize();
        std::string writeError;
        if (!engine::render::WritePng(path, renderer->ReadPixels(size.x, size.y), &writeError))
            screenshotError = writeError;
    };
    engine::render::FrameStatsRecorder frameStats;
    auto render = [&] {
        if (!renderer) return;
        const glm::ivec2 size = shell.drawableSize();
        renderer->Render(engine.world(), size.x, size.y);
        // Wait for the GPU so the frame time is its real cost, not just its submission.
        if (options.stats) engine::render::gl::Finish();
        if (!pendingScreenshot.empty()) {
            capture(pendingScreenshot);
            pendingScreenshot.clear();
        }
    };

    std::unique_ptr<Driver> driver;
    if (script) {
        DriverContext context{
            engine,
            [&](const std::string& path) -> std::string {
                if (!renderer) return "no renderer in this run";
                pendingScreenshot = path;
                return {};
            },
            [&](const std::string& path) { return WriteText(path, BuildDump(engine).dump(2)); },
        };
        driver = std::make_unique<Driver>(std::move(*script), std::move(context));
    }

    const engine::core::Ticks stopAt =
        options.seconds ? engine::core::SecondsToTicks(*options.seconds) : std::numeric_limits<engine::core::Ticks>::max();
    auto last = std::chrono::steady_clock::now();
    int exitCode = 0;
    while (true) {
        if (!shell.PumpEvents(engine)) break;
        if (driver && !driver->Advance()) {
            exitCode = driver->exitCode();
            if (exitCode != 0) std::fprintf(stderr, "zarn: %s\n", driver->error().c_str());
            break;
        }
        if (engine.clock().UnscaledNow() >= stopAt) break;
        const engine::core::Ticks dt = shell.headless() ? engine::core::kHeadlessFrameTicks : MeasureFrame(last);
        const auto frameStart = std::chrono::steady_clock::now();
        engine.Step(dt);
        render();
        shell.Present();
        if (options.stats && renderer)
            frameStats.Add(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - frameStart).count(),
                           renderer->stats());
        engine.EndFrame();
        if (!screenshotError.empty()) return Fail(kExitRuntimeError, screenshotError);
    }

    // A screenshot asked for by the script's last command is taken from one more drawing.
    if (!pendingScreenshot.empty()) render();
    if (!options.screenshot.empty() && renderer) {
        renderer->Render(engine.world(), shell.drawableSize().x, shell.drawableSize().y);
        capture(options.screenshot);
    }
    if (!screenshotError.empty()) return Fail(kExitRuntimeError, screenshotError);
    if (options.stats) std::printf("zarn stats: %s\n", frameStats.Report().c_str());
    return exitCode;
}

}  // namespace app
