#pragma once
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "engine/platform/partial_present.h"
#include "engine/render/frame_damage.h"
#include "engine/render/shader.h"

struct SDL_Window;
union SDL_Event;

namespace engine::input {
class Input;
}

namespace engine::platform {

class Engine;

// The SDL2 application shell: window and GL context, the event pump, going to the
// background and back. Headless it opens no window at all, unless a GL context is needed
// for screenshots: then SDL's offscreen driver gives one without a display.
class Shell {
  public:
    struct Options {
        bool headless = false;
        bool needGl = true;  // headless runs only need GL to take screenshots
        int width = 1280;
        int height = 720;
        std::string title;
        int stencilBits = 0;  // the game draws without; a bench's fragment counts need 8
    };

    Shell() = default;
    ~Shell();
    Shell(const Shell&) = delete;
    Shell& operator=(const Shell&) = delete;

    bool Init(const Options& options, std::string* error);
    // Feeds input to the engine; false once the player asked to quit.
    bool PumpEvents(Engine& engine);
    // Shows the frame and returns when the swap did; the first one also starts the game pads
    // and the opening of the sound device (windowed runs). A shell that presentsParts() shows
    // only `part` of the back buffer (the whole of it when none is given, or when the window
    // was uncovered, resized or shown again since).
    std::chrono::steady_clock::time_point Present(std::optional<render::ScreenRect> part = std::nullopt);
    // Whether frames are shown by copying what changed from the back buffer, which then keeps
    // its pixels from frame to frame, rather than by swapping it.
    bool presentsParts() const { return partial_.open(); }
    // True once after a present that left the back buffer's pixels undefined (a swap, which a
    // change of size takes): the next frame is drawn whole.
    bool TakeBackBufferLost() { return std::exchange(backBufferLost_, false); }

    bool hasGl() const { return gl_ != nullptr; }
    render::GlApi glApi() const { return api_; }
    glm::ivec2 drawableSize() const;
    bool headless() const { return options_.headless; }
    // Captures the mouse for looking around (relative mode); no effect headless.
    void SetPointerCaptured(bool captured);
    // Desktop fullscreen at the screen's own resolution, or back to the window; no effect headless.
    void SetFullscreen(bool on);
    bool fullscreen() const { return fullscreen_; }
    // When the window was created and mapped; empty without one.
    std::optional<std::chrono::steady_clock::time_point> windowShownAt() const { return windowShownAt_; }

    // Called when the window changes size (drawable pixels).
    std::function<void(int, int)> onResize;
    // Pointer events in drawable pixels, for the interface toolkit.
    std::function<void(int id, glm::vec2 position, int phase)> onPointer;  // phase: 0 down, 1 move, 2 up

  private:
    void PumpController(const SDL_Event& e, input::Input& input);

    Options options_;
    SDL_Window* window_ = nullptr;
    void* gl_ = nullptr;
    render::GlApi api_ = render::GlApi::DesktopCore33;
    bool sdlStarted_ = false;
    bool captured_ = false;
    bool fullscreen_ = false;
    std::vector<void*> controllers_;  // open SDL game controllers
    bool audioOpened_ = false;
    bool controllersStarted_ = false;
    std::optional<std::chrono::steady_clock::time_point> windowShownAt_;
    PartialPresent partial_;
    bool showAll_ = true;        // the window's pixels are not all the back buffer's
    glm::ivec2 frameSize_{0};    // the window's size on the X server, asked at each present
    glm::ivec2 swappedSize_{0};  // the window's size at the last swap, which sizes the back buffer
    bool backBufferLost_ = false;
};

}  // namespace engine::platform
