#pragma once
#include <cstdint>

namespace game::ui {

// How a popup's main panel comes and goes. Stored as a 32-bit integer.
enum class PopupTweenType : std::int32_t {
    Scale = 0,     // grows from one scale to another
    Position = 1,  // slides from one local position to another
    Static = 2,    // shown and hidden at once
    Fade = 3,      // its image fades in and out
};

}  // namespace game::ui
