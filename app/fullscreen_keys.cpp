/*
 * Detects the fullscreen shortcut and keeps the choice in the preferences; switching the window
 * itself is left to the caller.
 */
#include "app/fullscreen_keys.h"

#include "engine/input/input.h"
#include "engine/prefs/store.h"

namespace app {

bool FullscreenKeys::Pressed(const engine::input::Input& in) {
    using engine::input::Input;
    // The keys are looked up by name once, on the first call, and reused each frame.
    static const engine::input::Key f11 = Input::KeyNamed("F11");
    static const engine::input::Key enter = Input::KeyNamed("Return");
    static const engine::input::Key altLeft = Input::KeyNamed("Left Alt");
    static const engine::input::Key altRight = Input::KeyNamed("Right Alt");
    if (in.GetKeyDown(f11)) return true;
    // Alt may have gone down earlier; only Enter must be new, so holding both does not toggle
    // every frame.
    return in.GetKeyDown(enter) && (in.GetKey(altLeft) || in.GetKey(altRight));
}

bool FullscreenKeys::Stored(const engine::prefs::Store& store) {
    // Any value other than 1 counts as windowed.
    return store.GetInt(kPrefsKey) == 1;
}

bool FullscreenKeys::Toggle(engine::prefs::Store& store) {
    const bool on = !Stored(store);
    store.SetInt(kPrefsKey, on ? 1 : 0);
    return on;
}

}  // namespace app
