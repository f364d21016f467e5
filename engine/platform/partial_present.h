#pragma once
#include "engine/render/frame_damage.h"

namespace engine::platform {

// Shows part of a frame by copying it from the back buffer to the window, which leaves the
// back buffer as it was, so the next frame need redraw only what changed (a menu whose only
// motion is a character breathing redraws a few thousand pixels, not a million).
// NOTE: offered only under X11 with a software GL (GLX_MESA_copy_sub_buffer, and the
// renderer reporting itself unaccelerated). There every pixel drawn is the processor's work and
// no swap waits for the display anyway; a GPU draws a whole frame for little and keeps its
// vsynced swap.
class PartialPresent {
  public:
    // Looks for the copy on the current GL context; false where it is not offered.
    bool Open();
    bool open() const { return copy_ != nullptr; }
    // The window's size as the X server has it now. SDL learns of a resize only when it next
    // reads its events, and takes a fullscreen size that no window manager may ever give.
    glm::ivec2 WindowSize() const;
    // Shows `rect` of the back buffer (rows from the bottom), cut to `window` (WindowSize()); an
    // empty one shows nothing.
    // WARNING: the back buffer takes the window's size only when it is swapped. Copying a part
    // of a window that grew since is an X error that ends the program: after a change of size,
    // swap once (the next frame is then drawn into a buffer of the new size).
    void Show(const render::ScreenRect& rect, glm::ivec2 window) const;

  private:
    using CopySubBuffer = void (*)(void* display, unsigned long drawable, int x, int y, int width,
                                   int height);
    using CurrentDisplay = void* (*)();
    using CurrentDrawable = unsigned long (*)();
    using QueryDrawable = int (*)(void* display, unsigned long drawable, int attribute, unsigned int* value);
    CopySubBuffer copy_ = nullptr;
    CurrentDisplay display_ = nullptr;
    CurrentDrawable drawable_ = nullptr;
    QueryDrawable queryDrawable_ = nullptr;
};

}  // namespace engine::platform
