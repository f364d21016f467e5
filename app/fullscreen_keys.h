#pragma once

namespace engine::input {
class Input;
}
namespace engine::prefs {
class Store;
}

namespace app {

// The desktop's fullscreen habit: F11 or Alt+Enter switches it, and the choice holds at the
// next start.
struct FullscreenKeys {
    static constexpr const char* kPrefsKey = "window_fullscreen";

    // F11, or Enter while an Alt key is held, went down this frame.
    static bool Pressed(const engine::input::Input& in);
    static bool Stored(const engine::prefs::Store& store);
    // Stores the other choice and returns it.
    static bool Toggle(engine::prefs::Store& store);
};

}  // namespace app
