#include "app/game_loop.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <thread>

#include "app/desktop_services.h"
#include "app/driver.h"
#include "app/dump.h"
#include "app/script.h"
#include "content/courses/course_templates.h"
#include "content/courses/level_wiring.h"
#include "content/scenes/game_hooks_setup.h"
#include "content/scenes/scene_table.h"
#include "content/scenes/test_course_scene.h"
#include "content/scenes/service_object.h"
#include "content/scenes/showcase_scene.h"
#include "engine/core/json_input.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/platform/data_dir.h"
#include "engine/platform/engine.h"
#include "engine/platform/shell.h"
#include "engine/render/renderer.h"
#include "engine/render/ui_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_painter.h"
#include "engine/ui/event_system.h"
#include "game/frame/launch_options.h"
#include "services/game_services/desktop_game_services.h"
#include "services/web/curl_web_client.h"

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
    // Read-only: a look at the store must never create, repair or move anything.
    engine::prefs::Store store;
    if (!store.OpenReadOnly(file, {})) return Fail(kExitRuntimeError, "cannot read " + file.string() + ": " + store.saveProblem());
    std::printf("%s\n", PrefsJson(store).dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace).c_str());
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
    // Refused before anything is created or written.
    if (!options.devScene.empty() && !content::scenes::IsSceneName(options.devScene))
        return Fail(kExitBadScript, "no scene named '" + engine::core::Quote(options.devScene) + "'");

    std::error_code ec;
    std::filesystem::create_directories(dataDir, ec);
    if (ec) return Fail(kExitRuntimeError, "cannot create data folder " + dataDir.string() + ": " + ec.message());

    auto& launch = game::frame::LaunchOptions::Get();
    launch.devReset = options.devReset;
    launch.devFull = options.devFull;
    launch.devLevel = options.devLevel;
    launch.controls = options.controls;

    engine::core::Random::Seed(options.seed);
    DesktopServices desktopServices(options, dataDir);  // outlives the engine
    engine::platform::Engine engine;
    engine.prefs().Open(dataDir / kPrefsFile);

    // Web requests and game services for the whole run; destroyed before the engine, they
    // uninstall themselves, and the frame hooks then find nothing to poll.
    services::web::CurlWebClient webClient;
    services::web::WebClient::SetCurrent(&webClient);
    services::web::PollEachFrame(engine);
    services::game_services::DesktopGameServices gameServices;
    services::game_services::GameServices::SetCurrent(&gameServices);
    services::game_services::PollEachFrame(engine);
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
    std::unique_ptr<engine::render::UiRenderer> uiRenderer;
    if (shell.hasGl()) {
        renderer = std::make_unique<engine::render::Renderer>();
        if (!renderer->Init(shell.glApi(), &error)) return Fail(kExitRuntimeError, "renderer: " + error);
        uiRenderer = std::make_unique<engine::render::UiRenderer>();
        if (!uiRenderer->Init(shell.glApi(), &error)) return Fail(kExitRuntimeError, "interface renderer: " + error);
        renderer->overlay = [&engine, ui = uiRenderer.get()](int w, int h, engine::render::FrameStats& stats) {
            engine::ui::PaintCanvases(engine.world(), *ui, {w, h});
            stats.drawCalls += static_cast<std::uint32_t>(ui->stats().drawCalls);
            stats.triangles += static_cast<std::uint64_t>(ui->stats().triangles);
        };
    }
    // Pointers reach the interface straight from the shell; the game reads engine/input. A
    // finger that lands on the interface belongs to it, so the touch controls leave it alone.
    engine::ui::EventSystem events(engine.world());
    constexpr std::uint64_t kInterfaceOwner = ~std::uint64_t{0};
    shell.onPointer = [&events, &engine](int id, glm::vec2 p, int phase) {
        events.OnPointer(id, p, phase);
        engine::input::Input& input = engine.input();
        if (phase == 0 && events.IsPointerOverUi(id)) input.SetPointerOwner(id, kInterfaceOwner);
        if (phase == 2 && input.PointerOwner(id) == kInterfaceOwner) input.SetPointerOwner(id, 0);
    };

    desktopServices.Start(engine);
    content::scenes::ServiceAuthoring::Get().ads = desktopServices.adSettings();
    content::scenes::ServiceAuthoring::Get().attributionKey = desktopServices.analyticsSettings().attributionKey;
    content::scenes::InstallGameHooks();
    content::scenes::RegisterScenes(engine.world());
    std::string firstScene = options.devScene.empty() ? std::string(content::scenes::kFirstScene) : options.devScene;
    if (options.showcase) firstScene = std::string(content::scenes::kShowcaseScene);
    if (options.testCourse) firstScene = std::string(content::scenes::kTestCourseScene);
    if (!engine.world().HasScene(firstScene)) return Fail(kExitBadScript, "no scene named '" + firstScene + "'");
    content::courses::InstallLevelSeams();
    // The build checked every course file; one that still fails to load is left out, logged.
    for (const std::string& problem : content::courses::RegisterCourseTemplates()) engine::core::Log(problem);
    engine::ui::Canvas::SetScreenSize(glm::vec2(shell.drawableSize()));
    engine.world().LoadSceneNow(firstScene);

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
            [&](const std::string& path) {
                // Stored strings may hold any bytes; a dump must not fail on them.
                return WriteText(path,
                                 BuildDump(engine).dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace));
            },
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
        engine::ui::Canvas::SetScreenSize(glm::vec2(shell.drawableSize()));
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
