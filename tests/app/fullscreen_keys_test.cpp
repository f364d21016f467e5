/*
 * Drives the fullscreen key check with simulated key presses, and the remembered choice with a
 * preferences file in a temporary directory. The key cases share one Input, so each has to leave
 * it with nothing held. The second half toggles in one store and reads in another opened on the
 * same path.
 */
#include <gtest/gtest.h>

#include "app/fullscreen_keys.h"
#include "engine/input/input.h"
#include "engine/prefs/store.h"
#include "tests/support/engine_fixture.h"

namespace {

using engine::input::Input;

TEST(FullscreenKeysTest, F11OrAltEnterSwitchesAndTheChoiceIsRemembered) {
    Input in;
    auto key = [](const char* name) { return *Input::KeyFromName(name); };
    struct Case {
        const char* held;  // nullptr: nothing held
        const char* pressed;
        bool switches;
    } cases[] = {
        {nullptr, "F11", true},     {"Left Alt", "Return", true},   {"Right Alt", "Return", true},
        {nullptr, "Return", false}, {"Left Ctrl", "Return", false}, {"Left Alt", "F10", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.held ? c.held : "") + " + " + c.pressed);
        if (c.held) in.SetKey(key(c.held), true);
        in.SetKey(key(c.pressed), true);
        // Press and release fall in different frames, and the second EndFrame closes the release
        // before the next case.
        EXPECT_EQ(app::FullscreenKeys::Pressed(in), c.switches);
        in.EndFrame();
        in.SetKey(key(c.pressed), false);
        if (c.held) in.SetKey(key(c.held), false);
        in.EndFrame();
    }

    testing_support::TempDir dir;
    {
        // This store is gone before the file is reopened, as at a real restart.
        engine::prefs::Store store;
        store.Open(dir.path() / "prefs.db");
        EXPECT_FALSE(app::FullscreenKeys::Stored(store));
        EXPECT_TRUE(app::FullscreenKeys::Toggle(store));
    }
    engine::prefs::Store again;  // the next start
    again.Open(dir.path() / "prefs.db");
    EXPECT_TRUE(app::FullscreenKeys::Stored(again));
    EXPECT_FALSE(app::FullscreenKeys::Toggle(again));
    EXPECT_FALSE(app::FullscreenKeys::Stored(again));
}

}  // namespace
