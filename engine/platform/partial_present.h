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
    // Shows `rect` of the back buffer (rows from the bottom); an empty one shows nothing.
    void Show(const render::ScreenRect& rect) const;

  private:
    using CopySubBuffer = void (*)(void* display, unsigned long drawable, int x, int y, int width,
                                   int height);
    using CurrentDisplay = void* (*)();
    using CurrentDrawable = unsigned long (*)();
    CopySubBuffer copy_ = nullptr;
    CurrentDisplay display_ = nullptr;
    CurrentDrawable drawable_ = nullptr;
};

}  // namespace engine::platform
