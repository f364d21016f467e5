/*
 * Copies a rectangle of the GL back buffer to an X11 window through GLX functions found at run
 * time. Open looks them up and sets copy_ last, once its checks have passed, so a null copy_ makes
 * WindowSize return zero and Show do nothing. The display and drawable are asked for again on each
 * use, so the GL context must be current then too.
 */
#include "engine/platform/partial_present.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <string_view>

namespace engine::platform {

namespace {
// GLX's names, looked up at run time: the game links no GLX of its own, SDL loads it.
constexpr int kGlxScreen = 0x800C;
constexpr int kGlxRendererAccelerated = 0x8186;
constexpr int kGlxWidth = 0x801D;
constexpr int kGlxHeight = 0x801E;
using CurrentContext = void* (*)();
using QueryContext = int (*)(void* display, void* context, int attribute, int* value);
using QueryExtensions = const char* (*)(void* display, int screen);
using QueryRendererInteger = int (*)(int attribute, unsigned int* value);

template <class F>
F Find(const char* name) {
    return reinterpret_cast<F>(SDL_GL_GetProcAddress(name));
}

// Compares whole space-separated words, because a substring search would also accept a longer
// extension name that contains `word`. A null list counts as empty.
bool HasWord(const char* list, std::string_view word) {
    for (std::string_view rest = list ? list : ""; !rest.empty();) {
        const std::size_t end = rest.find(' ');
        if (rest.substr(0, end) == word) return true;
        if (end == std::string_view::npos) break;
        rest.remove_prefix(end + 1);
    }
    return false;
}
}  // namespace

bool PartialPresent::Open() {
    // Cleared first, so a repeated Open that fails leaves the copy unavailable.
    copy_ = nullptr;
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver || std::strcmp(driver, "x11") != 0) return false;
    display_ = Find<CurrentDisplay>("glXGetCurrentDisplay");
    drawable_ = Find<CurrentDrawable>("glXGetCurrentDrawable");
    const auto context = Find<CurrentContext>("glXGetCurrentContext");
    const auto queryContext = Find<QueryContext>("glXQueryContext");
    const auto extensions = Find<QueryExtensions>("glXQueryExtensionsString");
    const auto rendererInteger = Find<QueryRendererInteger>("glXQueryCurrentRendererIntegerMESA");
    const auto copy = Find<CopySubBuffer>("glXCopySubBufferMESA");
    queryDrawable_ = Find<QueryDrawable>("glXQueryDrawable");
    if (!display_ || !drawable_ || !context || !queryContext || !extensions || !rendererInteger || !copy ||
        !queryDrawable_)
        return false;
    // A context SDL made through EGL has no GLX drawable.
    void* display = display_();
    if (!display || !drawable_() || !context()) return false;
    int screen = 0;
    // glXQueryContext returns 0 on success; otherwise screen 0 is assumed.
    if (queryContext(display, context(), kGlxScreen, &screen) != 0) screen = 0;
    const char* offered = extensions(display, screen);
    if (!HasWord(offered, "GLX_MESA_copy_sub_buffer") || !HasWord(offered, "GLX_MESA_query_renderer"))
        return false;
    // Starts at 1 so that only a renderer that reports 0, meaning software, gets past the check.
    unsigned int accelerated = 1;
    if (!rendererInteger(kGlxRendererAccelerated, &accelerated) || accelerated != 0) return false;
    copy_ = copy;
    return true;
}

glm::ivec2 PartialPresent::WindowSize() const {
    if (!copy_) return {0, 0};
    unsigned int width = 0, height = 0;
    queryDrawable_(display_(), drawable_(), kGlxWidth, &width);
    queryDrawable_(display_(), drawable_(), kGlxHeight, &height);
    return {static_cast<int>(width), static_cast<int>(height)};
}

void PartialPresent::Show(const render::ScreenRect& rect, glm::ivec2 window) const {
    render::ScreenRect shown = rect;
    // Cuts the far edges only: with a window 640 wide, a rect from x0 = 600 to x1 = 800 ends at
    // 640 and is copied 40 wide.
    shown.x1 = std::min(shown.x1, window.x);
    shown.y1 = std::min(shown.y1, window.y);
    if (!copy_ || shown.empty()) return;
    copy_(display_(), drawable_(), shown.x0, shown.y0, shown.x1 - shown.x0, shown.y1 - shown.y0);
}

}  // namespace engine::platform
