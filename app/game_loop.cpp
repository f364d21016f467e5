#include "app/game_loop.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <thread>

#include <unistd.h>

#include "app/desktop_services.h"
#include "app/driver.h"
#include "app/dump.h"
#include "app/fullscreen_keys.h"
#include "app/script.h"
#include "app/start_loads.h"
#include "content/courses/course_templates.h"
#include "content/scenes/scene_table.h"
#include "content/scenes/service_object.h"
#include "content/scenes/showcase_scene.h"
#include "content/scenes/test_course_scene.h"
#include "engine/core/frame_pacer.h"
#include "engine/core/frame_timeline.h"
#include "engine/core/json_input.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/platform/data_dir.h"
#include "engine/platform/data_dir_lock.h"
#include "engine/platform/engine.h"
#include "engine/platform/shell.h"
#include "engine/prefs/fault_vfs.h"
#include "engine/render/overdraw_probe.h"
#include "engine/render/renderer.h"
#include "engine/render/ui_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_painter.h"
#include "engine/ui/event_system.h"
#include "game/art/atlas_layout.h"
#include "game/base/launch_options.h"
#include "game/base/timer_utils.h"
#include "game/save/zarn_save.h"
#include "game/ui/popup_base.h"
#include "services/game_services/desktop_game_services.h"
#include "services/web/curl_web_client.h"

namespace app {

namespace {

constexpr const char* kPrefsFile = "prefs.db";
// The names the platform files the game under: its preferences folder and its window.
constexpr const char* kOrganisation = "Zarn";
constexpr const char* kApplication = "ZarnParkour";
constexpr const char* kWindowTitle = "Zarn Parkour";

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

// Each stored value bounded by its own cap; the test file layer under it when asked for.
engine::prefs::Store::Options StoreOptions() {
    engine::prefs::Store::Options options;
    options.valueCap = game::frame::ZarnSave::ValueCap;
    if (std::getenv(kFaultVariable)) options.vfs = std::string(engine::prefs::FaultVfs::kName);
    return options;
}

// Empty, or why no file can be written at `path`; nothing is created to find out.
std::string CannotWriteFile(const std::filesystem::path& path) {
    std::error_code ec;
    const auto status = std::filesystem::status(path, ec);
    if (std::filesystem::exists(status)) {
        if (std::filesystem::is_directory(status)) return "it is a folder";
        if (::access(path.c_str(), W_OK) != 0) return std::strerror(errno);
        return {};
    }
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
    if (!std::filesystem::is_directory(folder, ec)) return "no folder " + folder.string();
    if (::access(folder.c_str(), W_OK | X_OK) != 0) return folder.string() + ": " + std::strerror(errno);
    return {};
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
    if (!store.OpenReadOnly(file, StoreOptions()))
        return Fail(kExitRuntimeError, "cannot read " + file.string() + ": " + store.saveProblem());
    std::printf(
        "%s\n",
        PrefsJson(store).dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace).c_str());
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

// Web requests and game services for the whole run; destroyed before the engine, they
// uninstall themselves, and the frame hooks then find nothing to poll.
class RunServices {
  public:
    explicit RunServices(engine::platform::Engine& engine) {
        services::web::WebClient::SetCurrent(&webClient_);
        services::web::PollEachFrame(engine);
        gameServices_.emplace();
        services::game_services::GameServices::SetCurrent(&*gameServices_);
        services::game_services::PollEachFrame(engine);
    }

  private:
    services::web::CurlWebClient webClient_;
    std::optional<services::game_services::DesktopGameServices> gameServices_;
};

// Windows draw; headless runs only for their pictures and figures.
bool NeedsGl(const Options& options, bool scriptNeedsGl) {
    return !options.headless || options.stats || options.overdraw || !options.screenshot.empty() ||
           scriptNeedsGl;
}

bool OpenShell(const Options& options, bool scriptNeedsGl, engine::platform::Shell& shell,
               std::string* error) {
    engine::platform::Shell::Options shellOptions;
    shellOptions.title = kWindowTitle;
    shellOptions.headless = options.headless;
    shellOptions.needGl = NeedsGl(options, scriptNeedsGl);
    shellOptions.width = options.width;
    shellOptions.height = options.height;
    if (options.overdraw) shellOptions.stencilBits = 8;
    return shell.Init(shellOptions, error);
}

// The world's renderer with the interface's drawn over it; none without GL. The warm-up
// draws every program in every state they use, a few a frame from the second frame on.
struct Renderers {
    std::unique_ptr<engine::render::Renderer> world;
    std::unique_ptr<engine::render::UiRenderer> ui;
    engine::render::WarmUp warmUp;

    // The world's programs and the warm-up's plan: a window's first frame (the sky's gradient
    // and the interface) shows before them. Empty, or why the renderer cannot start.
    std::string FinishStart() {
        std::string error;
        if (!world->InitWorld(&error)) return "renderer: " + error;
        // The pictures the scenes bring: each is a kind of texture the programs meet.
        const std::vector<std::string> atlases(game::art::kSceneAtlases.begin(),
                                               game::art::kSceneAtlases.end());
        world->PlanWarmUp(warmUp, atlases);
        ui->PlanWarmUp(warmUp, atlases);
        return {};
    }
};

// Empty, or why the renderers cannot start. `window`: the world's programs are left for
// FinishStart after the first frame.
std::string MakeRenderers(engine::platform::Shell& shell, engine::platform::Engine& engine, StartLoads& loads,
                          bool window, Renderers& out) {
    if (!shell.hasGl()) return {};
    std::string error;
    // Taken first: its art was read on another thread, which must be done before the world's
    // renderer makes its own textures.
    out.ui = loads.TakeInterface();
    if (!out.ui) out.ui = std::make_unique<engine::render::UiRenderer>();
    out.world = std::make_unique<engine::render::Renderer>();
    if (!out.world->InitSky(shell.glApi(), &error)) return "renderer: " + error;
    if (!out.ui->Init(shell.glApi(), &error)) return "interface renderer: " + error;
    if (!window)
        if (error = out.FinishStart(); !error.empty()) return error;
    out.world->interface = out.ui.get();
    out.world->paintInterface = [&engine](engine::render::UiRenderer& ui, int w, int h) {
        engine::ui::PaintCanvases(engine.world(), ui, {w, h});
    };
    return {};
}

// Pointers reach the interface straight from the shell; the game reads engine/input. A finger
// that lands on the interface belongs to it, so the touch controls leave it alone.
void RoutePointers(engine::platform::Shell& shell, engine::ui::EventSystem& events,
                   engine::platform::Engine& engine) {
    constexpr std::uint64_t kInterfaceOwner = ~std::uint64_t{0};
    shell.onPointer = [&events, &engine](int id, glm::vec2 p, int phase) {
        events.OnPointer(id, p, phase);
        engine::input::Input& input = engine.input();
        if (phase == 0 && events.IsPointerOverUi(id)) input.SetPointerOwner(id, kInterfaceOwner);
        if (phase == 2 && input.PointerOwner(id) == kInterfaceOwner) input.SetPointerOwner(id, 0);
    };
}

// Starts the services the scenes use, registers the scenes and courses and loads the one the
// options name. Empty, or why it cannot.
std::string LoadFirstScene(const Options& options, engine::platform::Engine& engine,
                           engine::platform::Shell& shell, DesktopServices& desktopServices,
                           StartLoads& loads) {
    desktopServices.Start(engine);
    content::scenes::ServiceAuthoring::Get().ads = desktopServices.adSettings();
    content::scenes::ServiceAuthoring::Get().attributionKey =
        desktopServices.analyticsSettings().attributionKey;
    content::scenes::RegisterScenes(engine.world());
    std::string firstScene =
        options.devScene.empty() ? std::string(content::scenes::kFirstScene) : options.devScene;
    if (options.showcase) firstScene = std::string(content::scenes::kShowcaseScene);
    if (options.testCourse) firstScene = std::string(content::scenes::kTestCourseScene);
    if (!engine.world().HasScene(firstScene)) return "no scene named '" + firstScene + "'";
    // The build checked every course file; one that still fails to load is left out, logged.
    for (const std::string& problem : content::courses::RegisterLoadedCourses(loads.TakeCourses()))
        engine::core::Log(problem);
    engine::ui::Canvas::SetScreenSize(glm::vec2(shell.drawableSize()));
    engine.world().LoadSceneNow(firstScene);
    return {};
}

// Draws the frames and takes the screenshots asked for; the first failure to write one is kept.
class FrameDrawer {
  public:
    // `renderers`: null headless, where everything is built before the first frame.
    FrameDrawer(engine::platform::Engine& engine, engine::platform::Shell& shell,
                engine::render::Renderer* renderer, Renderers* renderers, bool waitForGpu)
        : engine_(engine),
          shell_(shell),
          renderer_(renderer),
          renderers_(renderers),
          warmUp_(renderers ? &renderers->warmUp : nullptr),
          waitForGpu_(waitForGpu) {
        // A window that shows what changed from a back buffer it never swaps needs only that drawn.
        if (renderer_) renderer_->partialRedraw = shell.presentsParts();
    }

    // Counts every frame drawn, under its scene and the popup on top.
    void Count(engine::render::OverdrawProbe* probe) {
        probe_ = probe;
        if (renderer_) renderer_->probe = probe;
        if (renderer_ && probe) renderer_->partialRedraw = false;
    }

    void Draw() {
        if (!renderer_) return;
        if (probe_) probe_->SetGroup(ProbeGroup());
        if (drawn_ > 0 && !FinishStart()) return;
        // Not before the first frames are up: the start shows at once, the rest warms behind
        // it. Drawn before the frame's sky, which paints over them.
        // The very first frame shows only the sky's gradient and the interface, whose programs
        // build in a few milliseconds; the next builds the world's programs, and the world joins
        // once the warm-up has put them through their states: drawn at once, it would compile
        // them all in one frame (a few hundred milliseconds without a shader cache). With a warm
        // cache the warm-up takes a frame or two.
        if (warmUp_) renderer_->gradientAndOverlayOnly = drawn_ == 0 || !warmUp_->done();
        if (warmUp_ && drawn_ > 1 && !warmUp_->done()) {
            warmUp_->Run(kWarmUpBudget);
            // Its triangles are painted over by the frame only where the frame draws.
            renderer_->RedrawAll();
        }
        if (shell_.TakeBackBufferLost()) renderer_->RedrawAll();
        ++drawn_;
        const glm::ivec2 size = shell_.drawableSize();
        renderer_->Render(engine_.world(), size.x, size.y);
        // Wait for the GPU so the frame time is its real cost, not just its submission. Else
        // set it going: the frame is drawn while the loop waits for the deadline to show it.
        if (waitForGpu_) {
            engine::render::gl::Finish();
        } else {
            engine::render::gl::Flush();
        }
        if (!pending_.empty()) {
            Capture(pending_);
            pending_.clear();
        }
    }
    // Taken from the next frame drawn. Empty, or why it cannot be.
    std::string Request(const std::string& path) {
        if (!renderer_) return "no renderer in this run";
        pending_ = path;
        return {};
    }
    bool pending() const { return !pending_.empty(); }
    // Draws once more and captures at once.
    void DrawAndCapture(const std::string& path) {
        if (!renderer_ || !FinishStart()) return;
        renderer_->gradientAndOverlayOnly = false;  // the whole picture, however early
        renderer_->Render(engine_.world(), shell_.drawableSize().x, shell_.drawableSize().y);
        Capture(path);
    }
    const std::string& error() const { return error_; }

  private:
    std::string ProbeGroup() const {
        std::string group = engine_.world().activeSceneName();
        const auto shown = game::ui::PopupBase::Shown();
        if (!shown.empty()) group += " + " + shown.back()->PopupName();
        return group;
    }
    // Once, after the first frame; false (the reason in error()) when the renderer cannot start.
    bool FinishStart() {
        if (!renderers_ || started_) return true;
        started_ = true;
        error_ = renderers_->FinishStart();
        return error_.empty();
    }
    void Capture(const std::string& path) {
        const glm::ivec2 size = shell_.drawableSize();
        std::string writeError;
        if (!engine::render::WritePng(path, renderer_->ReadPixels(size.x, size.y), &writeError))
            error_ = writeError;
    }

    engine::platform::Engine& engine_;
    engine::platform::Shell& shell_;
    // A step that meets a new state takes what it takes; the quick ones share a frame.
    static constexpr std::chrono::milliseconds kWarmUpBudget{4};

    engine::render::Renderer* renderer_;
    Renderers* renderers_;
    engine::render::WarmUp* warmUp_;
    engine::render::OverdrawProbe* probe_ = nullptr;
    int drawn_ = 0;
    bool started_ = false;
    bool waitForGpu_;
    std::string pending_;
    std::string error_;
};

std::unique_ptr<Driver> MakeDriver(Script script, engine::platform::Engine& engine, FrameDrawer& drawer) {
    DriverContext context{
        engine,
        [&drawer](const std::string& path) { return drawer.Request(path); },
        [&engine](const std::string& path) {
            // Stored strings may hold any bytes; a dump must not fail on them.
            return WriteText(path, BuildDump(engine).dump(2, ' ', false,
                                                          nlohmann::ordered_json::error_handler_t::replace));
        },
    };
    return std::make_unique<Driver>(std::move(script), std::move(context));
}

// Runs frames until the window closes, the script ends or the time is up; returns the exit
// code, and -1 when a screenshot failed.
int RunFrames(const Options& options, engine::platform::Engine& engine, engine::platform::Shell& shell,
              Driver* driver, FrameDrawer& drawer, const engine::render::Renderer* renderer,
              engine::render::FrameStatsRecorder& stats, engine::core::FrameTimeline& timeline) {
    const engine::core::Ticks stopAt = options.seconds ? engine::core::SecondsToTicks(*options.seconds)
                                                       : std::numeric_limits<engine::core::Ticks>::max();
    auto last = std::chrono::steady_clock::now();
    std::optional<std::chrono::steady_clock::time_point> lastStart;
    engine::core::FramePacer pacer;
    // The remembered fullscreen, unless the size was asked for on the command line.
    if (!options.windowGiven && FullscreenKeys::Stored(engine.prefs())) shell.SetFullscreen(true);
    while (true) {
        if (!shell.PumpEvents(engine)) break;
        if (driver && !driver->Advance()) {
            const int exitCode = driver->exitCode();
            if (exitCode != 0) std::fprintf(stderr, "zarn: %s\n", driver->error().c_str());
            return exitCode;
        }
        // After the script's step, so that its keys count as the player's.
        if (FullscreenKeys::Pressed(engine.input()))
            shell.SetFullscreen(FullscreenKeys::Toggle(engine.prefs()));
        if (engine.clock().UnscaledNow() >= stopAt) break;
        engine::ui::Canvas::SetScreenSize(glm::vec2(shell.drawableSize()));
        const engine::core::Ticks dt =
            shell.headless() ? engine::core::kHeadlessFrameTicks : MeasureFrame(last);
        const auto frameStart = std::chrono::steady_clock::now();
        engine.Step(dt);
        drawer.Draw();
        // A headless run goes as fast as it can; a window is held to the target rate. The frame
        // is drawn first and shown at the deadline: one whose work grows at once (a new scene's
        // first frame, drawn whole after a loading screen that redrew a bar) is still on time
        // while its work fits in a frame, where starting it at the deadline would show it late.
        const auto waitStart = std::chrono::steady_clock::now();
        if (!shell.headless()) pacer.Wait(engine.clock().TargetFrameRate());
        const auto waited = std::chrono::steady_clock::now() - waitStart;
        if (options.stats) timeline.Waited(waited);
        const auto presented = shell.Present(renderer ? std::optional(renderer->redrawn()) : std::nullopt);
        if (options.stats)
            timeline.Presented(engine.world().activeSceneName(), presented,
                               engine::core::FrameTimeline::ThreadCpuTime());
        // A scene load asked for in this frame is built now, at the start of the next frame's
        // time: its first frame comes on time unless the build and that frame outlast one.
        engine.EndFrame();
        if (options.stats && renderer) {
            // The frame's own cost with what ended it: the frame that changes scenes counts its load.
            stats.Add(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() -
                                                                frameStart - waited)
                          .count(),
                      renderer->stats());
            if (lastStart)
                stats.AddInterval(std::chrono::duration<double, std::milli>(frameStart - *lastStart).count());
            lastStart = frameStart;
        }
        if (!drawer.error().empty()) return -1;
        if (engine.quitRequested()) break;
    }
    return 0;
}

}  // namespace

int RunGame(const Options& options, std::chrono::steady_clock::time_point started) {
    // Read the script first: a bad one must fail before anything is written.
    std::optional<Script> script;
    if (!options.drive.empty()) {
        auto loaded = LoadScript(options.drive);
        if (auto* error = std::get_if<std::string>(&loaded)) return Fail(kExitBadScript, *error);
        script = std::move(std::get<Script>(loaded));
    }
    if (!options.screenshot.empty())
        if (const std::string why = CannotWriteFile(options.screenshot); !why.empty())
            return Fail(kExitBadScript, "--screenshot " + engine::core::Quote(options.screenshot, 200) +
                                            ": cannot write there: " + why);
    if (const char* faults = std::getenv(kFaultVariable)) {
        if (!engine::prefs::FaultVfs::Install())
            return Fail(kExitRuntimeError,
                        std::string(kFaultVariable) + ": the test file layer cannot be installed");
        if (const std::string why = engine::prefs::FaultVfs::Configure(faults); !why.empty())
            return Fail(kExitBadScript, std::string(kFaultVariable) + ": " + why);
    }

    const std::filesystem::path dataDir = options.dataDir.empty()
                                              ? engine::platform::DefaultDataDir(kOrganisation, kApplication)
                                              : std::filesystem::path(options.dataDir);
    if (options.dumpPrefs) return DumpPrefs(dataDir);
    // Refused before anything is created or written.
    if (!options.devScene.empty() && !content::scenes::IsSceneName(options.devScene))
        return Fail(kExitBadScript, "no scene named '" + engine::core::Quote(options.devScene) + "'");

    std::error_code ec;
    std::filesystem::create_directories(dataDir, ec);
    if (ec)
        return Fail(kExitRuntimeError, "cannot create data folder " + dataDir.string() + ": " + ec.message());
    // One game per data folder: two would each hold the save in memory and overwrite each
    // other's progress. Held until the store has closed (declared before the engine).
    engine::platform::DataDirLock folderLock;
    std::string lockError;
    switch (folderLock.Acquire(dataDir, &lockError)) {
        case engine::platform::DataDirLock::Result::Held:
            break;
        case engine::platform::DataDirLock::Result::InUse:
            return Fail(kExitRuntimeError, lockError);
        case engine::platform::DataDirLock::Result::Failed:
            // A file system without locks: the game still runs, unguarded.
            engine::core::Log("[Zarn] - " + lockError + "; running without the one-game guard");
            break;
    }

    auto& launch = game::frame::LaunchOptions::Get();
    launch.devReset = options.devReset;
    launch.devFull = options.devFull;
    launch.devLevel = options.devLevel;
    launch.controls = options.controls;
    if (const auto today = game::frame::TimerUtils::ParseDate(options.today))
        game::frame::TimerUtils::SetToday([date = *today] { return date; });

    // Read on other threads while this one opens the store, the window and the GL context.
    StartLoads loads(NeedsGl(options, script && script->needsGl));
    engine::core::Random::Seed(options.seed);
    DesktopServices desktopServices(options, dataDir);  // outlives the engine
    engine::platform::Engine engine;
    engine.prefs().Open(dataDir / kPrefsFile, StoreOptions());
    RunServices runServices(engine);
    if (options.devReset) engine.prefs().DeleteAll();

    engine::platform::Shell shell;
    std::string error;
    if (!OpenShell(options, script && script->needsGl, shell, &error)) return Fail(kExitRuntimeError, error);
    engine::core::FrameTimeline timeline(started);
    if (const auto shown = shell.windowShownAt()) timeline.WindowShown(*shown);
    Renderers renderers;
    if (error = MakeRenderers(shell, engine, loads, !options.headless, renderers); !error.empty())
        return Fail(kExitRuntimeError, error);
    engine::ui::EventSystem events(engine.world());
    RoutePointers(shell, events, engine);
    if (error = LoadFirstScene(options, engine, shell, desktopServices, loads); !error.empty())
        return Fail(kExitBadScript, error);

    // Headless runs draw only for pictures: nothing there waits on a frame.
    FrameDrawer drawer(engine, shell, renderers.world.get(), options.headless ? nullptr : &renderers,
                       options.stats);
    engine::render::OverdrawProbe overdraw;
    if (options.overdraw) {
        if (!renderers.world) return Fail(kExitRuntimeError, "--overdraw: no renderer in this run");
        if (error = overdraw.Start(shell.glApi()); !error.empty())
            return Fail(kExitRuntimeError, "--overdraw: " + error);
        drawer.Count(&overdraw);
    }
    engine::render::FrameStatsRecorder frameStats;
    std::unique_ptr<Driver> driver = script ? MakeDriver(std::move(*script), engine, drawer) : nullptr;
    const int exitCode =
        RunFrames(options, engine, shell, driver.get(), drawer, renderers.world.get(), frameStats, timeline);
    if (exitCode < 0) return Fail(kExitRuntimeError, drawer.error());

    // A screenshot asked for by the script's last command is taken from one more drawing.
    if (drawer.pending()) drawer.Draw();
    if (!options.screenshot.empty()) drawer.DrawAndCapture(options.screenshot);
    if (!drawer.error().empty()) return Fail(kExitRuntimeError, drawer.error());
    if (options.stats) {
        std::printf("zarn stats: %s\n", frameStats.Report().c_str());
        std::printf("zarn start: %s\n", timeline.StartReport().c_str());
        for (const std::string& line : timeline.SceneReports()) std::printf("zarn scene %s\n", line.c_str());
    }
    if (options.overdraw)
        for (const std::string& line : overdraw.Report()) std::printf("zarn overdraw: %s\n", line.c_str());
    return exitCode;
}

}  // namespace app
