#include "engine/platform/shell.h"

#include <SDL.h>

#include <algorithm>

#include "engine/core/log.h"
#include "engine/platform/engine.h"
#include "engine/render/gl.h"

namespace engine::platform {

// Tears down in the reverse order of creation: the context needs its window, and the pads and
// window need SDL. Each step tests its own handle or flag, so this also cleans up after an Init
// that stopped halfway.
Shell::~Shell() {
    for (void* c : controllers_) SDL_GameControllerClose(static_cast<SDL_GameController*>(c));
    // The device goes before SDL does; the engine's audio carries on silently.
    if (audioOpened_ && Engine::Exists()) Engine::Get().audio().CloseDevice();
    if (gl_) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(gl_));
    if (window_) SDL_DestroyWindow(window_);
    if (sdlStarted_) SDL_Quit();
}

namespace {
void* LoadGlProc(const char* name) {
    return SDL_GL_GetProcAddress(name);
}

// SDL reads these attributes when it creates the context, so they are set again for each attempt.
// A failure leaves *context null, which lets the caller try the other API with the same pointer.
bool TryContext(SDL_Window* window, render::GlApi api, void** context) {
    if (api == render::GlApi::DesktopCore33) {
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    } else {
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    }
    *context = SDL_GL_CreateContext(window);
    return *context != nullptr;
}
}  // namespace

bool Shell::Init(const Options& options, std::string* error) {
    options_ = options;
    const bool wantWindow = !options.headless || options.needGl;
    if (options.headless) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    // No sound device is not an error: fall back to the silent driver.
    Uint32 flags = SDL_INIT_EVENTS | SDL_INIT_TIMER;
    if (wantWindow) flags |= SDL_INIT_VIDEO;
    if (SDL_Init(flags) != 0) {
        if (error) *error = std::string("cannot start SDL: ") + SDL_GetError();
        return false;
    }
    sdlStarted_ = true;
    if (!wantWindow) return true;

    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    if (options.stencilBits > 0) SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, options.stencilBits);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    Uint32 windowFlags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (!options.headless) windowFlags |= SDL_WINDOW_RESIZABLE;
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               options.width, options.height, windowFlags);
    if (!window_) {
        if (error) *error = std::string("cannot open a window: ") + SDL_GetError();
        return false;
    }
    if (!options.headless) windowShownAt_ = std::chrono::steady_clock::now();
    if (TryContext(window_, render::GlApi::DesktopCore33, &gl_)) {
        api_ = render::GlApi::DesktopCore33;
    } else if (TryContext(window_, render::GlApi::Es30, &gl_)) {
        api_ = render::GlApi::Es30;
    } else {
        if (error) *error = std::string("cannot create an OpenGL 3.3 or ES 3.0 context: ") + SDL_GetError();
        return false;
    }
    SDL_GL_MakeCurrent(window_, static_cast<SDL_GLContext>(gl_));
    SDL_GL_SetSwapInterval(options.headless ? 0 : 1);
    const char* missing = nullptr;
    if (!render::gl::Load(&LoadGlProc, &missing)) {
        if (error) *error = std::string("OpenGL entry point missing: ") + (missing ? missing : "?");
        return false;
    }
    if (!options.headless) partial_.Open();
    return true;
}

glm::ivec2 Shell::drawableSize() const {
    if (!window_) return {options_.width, options_.height};
    if (partial_.open() && frameSize_.x > 0 && frameSize_.y > 0) return frameSize_;
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return {w, h};
}

void Shell::SetFullscreen(bool on) {
    if (options_.headless || !window_) return;
    if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0) fullscreen_ = on;
    showAll_ = true;
    if (onResize) {
        const glm::ivec2 s = drawableSize();
        onResize(s.x, s.y);
    }
}

void Shell::SetPointerCaptured(bool captured) {
    if (options_.headless || !window_) return;
    // PumpEvents compares this with what the input wants and calls in when they differ.
    captured_ = captured;
    SDL_SetRelativeMouseMode(captured ? SDL_TRUE : SDL_FALSE);
}

namespace {
// SDL reports stick y downwards; the game's sticks point up.
float AxisValue(Uint8 axis, Sint16 raw) {
    // The raw range is lopsided: 32767 gives 1, but -32768 gives slightly less than -1, hence the
    // clamp. A vertical stick at 32767 then comes out as -1.
    const float v = std::max(-1.0f, static_cast<float>(raw) / 32767.0f);
    return axis == SDL_CONTROLLER_AXIS_LEFTY || axis == SDL_CONTROLLER_AXIS_RIGHTY ? -v : v;
}
}  // namespace

void Shell::PumpController(const SDL_Event& e, input::Input& input) {
    switch (e.type) {
        case SDL_CONTROLLERDEVICEADDED: {
            // Hot-plug: `which` is a device index here, an instance id in every other event.
            SDL_GameController* pad = SDL_GameControllerOpen(e.cdevice.which);
            if (!pad) {
                core::Log(std::string("[Shell] - cannot open game controller: ") + SDL_GetError());
                return;
            }
            // Later events name the pad by its instance id, so that is the id the input must know
            // it by.
            const int id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
            for (void* c : controllers_)
                if (c == pad) {
                    // Already open (SDL reports pads present at start-up twice): drop the
                    // extra reference this open took.
                    SDL_GameControllerClose(pad);
                    return;
                }
            controllers_.push_back(pad);
            const char* name = SDL_GameControllerName(pad);
            input.GamepadAdded(id, name ? name : "gamepad");
            core::Log(std::string("[Shell] - game controller connected: ") + (name ? name : "gamepad"));
            break;
        }
        case SDL_CONTROLLERDEVICEREMOVED: {
            const int id = e.cdevice.which;
            // The predicate closes the pad it matches, after reading its id, so the handle is
            // released exactly when its entry leaves the list. The input is told even if no open
            // pad had this id.
            std::erase_if(controllers_, [id](void* c) {
                auto* pad = static_cast<SDL_GameController*>(c);
                if (SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad)) != id) return false;
                SDL_GameControllerClose(pad);
                return true;
            });
            input.GamepadRemoved(id);
            break;
        }
        case SDL_CONTROLLERAXISMOTION:
            // The bound is checked before the cast, so an axis the engine has no name for is
            // dropped.
            if (e.caxis.axis < static_cast<int>(input::PadAxis::Count))
                input.SetPadAxis(e.caxis.which, static_cast<input::PadAxis>(e.caxis.axis),
                                 AxisValue(e.caxis.axis, e.caxis.value));
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            // SDL's button order is the order of PadButton.
            if (e.cbutton.button < static_cast<int>(input::PadButton::Count))
                input.SetPadButton(e.cbutton.which, static_cast<input::PadButton>(e.cbutton.button),
                                   e.type == SDL_CONTROLLERBUTTONDOWN);
            break;
        default:
            break;
    }
}

bool Shell::PumpEvents(Engine& engine) {
    input::Input& input = engine.input();
    bool keepRunning = true;
    SDL_Event e;
    const glm::ivec2 size = drawableSize();
    input.SetScreenSize(glm::vec2(size));
    if (input.pointerCaptureWanted() != captured_) {
        SetPointerCaptured(input.pointerCaptureWanted());
        if (captured_) input.PointerCaptureBegan();
    }
    int windowW = size.x, windowH = size.y;
    // X11 reports the pointer in the window's pixels, which partial presents draw in.
    if (window_ && !partial_.open()) SDL_GetWindowSize(window_, &windowW, &windowH);
    const glm::vec2 toDrawable(windowW > 0 ? static_cast<float>(size.x) / static_cast<float>(windowW) : 1.0f,
                               windowH > 0 ? static_cast<float>(size.y) / static_cast<float>(windowH) : 1.0f);
    auto pointer = [&](int id, glm::vec2 p, int phase) {
        switch (phase) {
            case 0:
                input.PointerDown(id, p);
                break;
            case 1:
                input.PointerMove(id, p);
                break;
            default:
                input.PointerUp(id, p);
                break;
        }
        if (onPointer) onPointer(id, p, phase);
    };
    bool resized = false;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                keepRunning = false;
                break;
            case SDL_APP_WILLENTERBACKGROUND:
                engine.SetPaused(true);
                break;
            case SDL_APP_DIDENTERFOREGROUND:
                engine.SetPaused(false);
                break;
            case SDL_WINDOWEVENT:
                // Uncovered, resized, shown again: the window may show anything but the last frame.
                showAll_ = true;
                // On desktop, minimising the window or switching to another app is the trip to
                // the background that a phone makes through the home screen.
                if (e.window.event == SDL_WINDOWEVENT_MINIMIZED ||
                    e.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
                    engine.SetPaused(true);
                if (e.window.event == SDL_WINDOWEVENT_RESTORED ||
                    e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED)
                    engine.SetPaused(false);
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                    e.window.event == SDL_WINDOWEVENT_RESIZED) {
                    if (partial_.open()) frameSize_ = partial_.WindowSize();
                    resized = true;
                }
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED && onResize) {
                    const glm::ivec2 s = drawableSize();
                    onResize(s.x, s.y);
                }
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                if (!e.key.repeat)
                    input.SetKey(static_cast<input::Key>(e.key.keysym.sym), e.type == SDL_KEYDOWN);
                break;
            case SDL_MOUSEMOTION:
                // Touches also arrive as mouse events; the finger events carry them.
                if (e.motion.which == SDL_TOUCH_MOUSEID) break;
                input.AddMouseDelta(
                    glm::vec2(static_cast<float>(e.motion.xrel), static_cast<float>(e.motion.yrel)));
                pointer(
                    0, glm::vec2(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)) * toDrawable,
                    1);
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                    pointer(0,
                            glm::vec2(static_cast<float>(e.button.x), static_cast<float>(e.button.y)) *
                                toDrawable,
                            e.type == SDL_MOUSEBUTTONDOWN ? 0 : 2);
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                // Finger ids are 64-bit; fold them into positive ints that never clash with the mouse.
                const int id =
                    1 + static_cast<int>(static_cast<std::uint64_t>(e.tfinger.fingerId) % 1000000u);
                const glm::vec2 p(e.tfinger.x * static_cast<float>(size.x),
                                  e.tfinger.y * static_cast<float>(size.y));
                pointer(id, p, e.type == SDL_FINGERDOWN ? 0 : e.type == SDL_FINGERMOTION ? 1 : 2);
                break;
            }
            case SDL_CONTROLLERDEVICEADDED:
            case SDL_CONTROLLERDEVICEREMOVED:
            case SDL_CONTROLLERAXISMOTION:
            case SDL_CONTROLLERBUTTONDOWN:
            case SDL_CONTROLLERBUTTONUP:
                PumpController(e, input);
                break;
            default:
                break;
        }
    }
    // The frame is drawn at the size the server gives the window, whatever SDL thinks: as it
    // was at the last present, or as it is now after SDL saw it change. Asking the server is a
    // round trip, made once a frame, at the present.
    if (partial_.open() && !resized && (frameSize_.x <= 0 || frameSize_.y <= 0))
        frameSize_ = partial_.WindowSize();
    return keepRunning;
}

std::chrono::steady_clock::time_point Shell::Present(std::optional<render::ScreenRect> part) {
    if (window_ && !options_.headless) {
        const glm::ivec2 size = partial_.open() ? partial_.WindowSize() : drawableSize();
        // The next frame is drawn at this size (a window that changed since this one began is
        // swapped below, and the next one drawn whole at the new size).
        if (partial_.open()) frameSize_ = size;
        if (partial_.open() && size == swappedSize_) {
            const render::ScreenRect whole{0, 0, size.x, size.y};
            partial_.Show(showAll_ || !part ? whole : *part, size);
            showAll_ = false;
        } else if (partial_.open()) {
            // A new size: only a swap makes the GL take it for the back buffer, which comes back
            // with the next frame, blank.
            SDL_GL_SwapWindow(window_);
            swappedSize_ = size;
            backBufferLost_ = true;
            showAll_ = true;
        } else {
            SDL_GL_SwapWindow(window_);
        }
    }
    const auto swapped = std::chrono::steady_clock::now();
    // Game pads once the first frame is up: looking for them goes through every input
    // device. Those already plugged in arrive as added, as if plugged in now.
    if (!controllersStarted_ && !options_.headless && sdlStarted_) {
        controllersStarted_ = true;
        if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
            core::Log(std::string("[Shell] - no game controllers: ") + SDL_GetError());
    }
    // Once the first frame is up: finding no sound device can take a tenth of a second of
    // driver probing, which the player would otherwise wait for on a black screen. Headless
    // runs stay on the silent, game-clocked audio so they repeat exactly.
    if (!audioOpened_ && !options_.headless && sdlStarted_ && Engine::Exists()) {
        Engine::Get().audio().OpenDeviceInBackground();
        audioOpened_ = true;
    }
    return swapped;
}

}  // namespace engine::platform
