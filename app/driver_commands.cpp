/*
 * Defines the script commands as a table in which each row joins a name and argument limits to an
 * optional validator and a function that runs the command. Validators work on the words alone when
 * the script is read; the run functions act on the live engine later and rely on those checks,
 * which is why they index arguments and ignore parse results. Each run function answers with an
 * Outcome that tells the driver to go on, wait a number of ticks, quit or fail. Failures carry an
 * exit code that separates a bad script, a runtime error and an unmet expectation.
 */
#include "app/driver_commands.h"

#include "engine/core/json_input.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <fstream>

#include "app/ads_dump.h"
#include "content/courses/autopilot.h"
#include "engine/input/input.h"
#include "engine/platform/engine.h"
#include "engine/platform/virtual_pad.h"
#include "engine/prefs/fault_vfs.h"
#include "engine/scene/path.h"
#include "engine/ui/button.h"
#include "game/player/steve_controller.h"
#include "game/ui/popup_base.h"
#include "services/ads/ad_overlay.h"

namespace app {

namespace {

// Accepts the text only if all of it is a finite number. "1.5s" fails because parsing stops before
// the s, "inf" and "nan" parse but are not finite, and empty text is an error. On failure `out`
// may still have changed: "1.5s" leaves 1.5 in it.
bool ParseFloat(const std::string& text, double& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end && std::isfinite(out);
}

// Key names may hold spaces, so every word but the last belongs to the name: "left shift down"
// gives "left shift". Writing i + 1 < size, not i < size - 1, avoids unsigned wrap-around on an
// empty list.
std::string JoinKeyName(const Args& args) {
    std::string name;
    for (std::size_t i = 0; i + 1 < args.size(); ++i) name += (i ? " " : "") + args[i];
    return name;
}

// The first pressable interface element whose name (or '/' path) matches.
engine::ui::Button* FindTappable(engine::scene::World& world, const std::string& path) {
    // The callback returns nothing and so cannot end the walk; once this is set, the remaining
    // visits do nothing and the first match is kept.
    engine::ui::Button* found = nullptr;
    const bool isPath = path.find('/') != std::string::npos;
    world.ForEachObject([&](engine::scene::Object& o) {
        if (found || !o.activeInHierarchy()) return;
        if (isPath ? !engine::scene::MatchesPath(o, path) : o.name() != path) return;
        // A matching object without a pressable button does not end the search, so a later object
        // of the same name can still be found.
        for (const auto& b : o.behaviours())
            if (auto* button = dynamic_cast<engine::ui::Button*>(b.get()); button && button->CanPress()) {
                found = button;
                return;
            }
    });
    return found;
}

// The parse result is ignored because ValidateWait has already accepted the same text.
Outcome Wait(DriverContext&, const Args& a) {
    double s = 0;
    ParseFloat(a[0], s);
    return Outcome::Wait(engine::core::SecondsToTicks(s));
}

// True when `o` is `ancestor` or lies under it.
bool IsUnder(const engine::scene::Object& o, const engine::scene::Object& ancestor) {
    for (const engine::scene::Transform* t = &o.transform(); t; t = t->parent())
        if (&t->object() == &ancestor) return true;
    return false;
}

// The element is looked up before the ad is considered, so a wrong name is reported as missing
// even while an ad is up. Buttons that belong to the ad itself stay tappable.
Outcome Tap(DriverContext& c, const Args& a) {
    engine::ui::Button* button = FindTappable(c.engine.world(), a[0]);
    if (!button)
        return Outcome::Fail(kExitExpectationFailed,
                             "no active element named '" + engine::core::Quote(a[0]) + "'");
    // A full-screen ad covers the game: a finger reaches the ad alone.
    if (const services::ads::AdOverlay* ad = AdOnScreen(c.engine.world());
        ad && !IsUnder(button->object(), ad->object()))
        return Outcome::Fail(kExitExpectationFailed,
                             "'" + engine::core::Quote(a[0]) + "' is under a full-screen ad; close-ad first");
    button->Tap();
    return Outcome::Next();
}

// The key is dereferenced unchecked: ValidateKey has refused unknown names, using the same
// JoinKeyName. Since it also allows only down or up as the last word, anything but "down" here
// means release.
Outcome Key(DriverContext& c, const Args& a) {
    const auto key = engine::input::Input::KeyFromName(JoinKeyName(a));
    c.engine.input().SetKey(*key, a.back() == "down");
    return Outcome::Next();
}

// Sets both axes of one stick at once, so a script recentres it with "stick left 0 0".
Outcome Stick(DriverContext& c, const Args& a) {
    double x = 0, y = 0;
    ParseFloat(a[1], x);
    ParseFloat(a[2], y);
    const glm::vec2 v(static_cast<float>(x), static_cast<float>(y));
    if (a[0] == "left") {
        c.engine.input().SetLeftStick(v);
    } else {
        c.engine.input().SetRightStick(v);
    }
    return Outcome::Next();
}

// A pad button or stick, through SDL's virtual controller; the game hears it next frame.
Outcome Pad(DriverContext&, const Args& a) {
    engine::platform::VirtualPad& pad = engine::platform::VirtualPad::Get();
    std::string error;
    // The argument count picks the form: two words are a button and its state, three are a stick
    // and its axes. ValidatePad splits the same way, and the two must stay in step.
    if (a.size() == 2) {
        error = pad.SetButton(a[0], a[1] == "down");
    } else {
        double x = 0, y = 0;
        ParseFloat(a[1], x);
        ParseFloat(a[2], y);
        error = pad.SetStick(a[0] == "left", glm::vec2(static_cast<float>(x), static_cast<float>(y)));
    }
    if (!error.empty()) return Outcome::Fail(kExitRuntimeError, error);
    return Outcome::Next();
}

Outcome Screenshot(DriverContext& c, const Args& a) {
    if (std::string error = c.requestScreenshot(a[0]); !error.empty())
        return Outcome::Fail(kExitRuntimeError, error);
    // The picture is taken when the next frame is drawn; later commands wait for it, so a
    // `tap` right after a screenshot is not in the picture.
    return Outcome::Wait(0);
}

// The dump is written during this call, so unlike a screenshot it needs no wait, and it shows the
// game as the commands before it left it.
Outcome Dump(DriverContext& c, const Args& a) {
    if (std::string error = c.writeDump(a[0]); !error.empty()) return Outcome::Fail(kExitRuntimeError, error);
    return Outcome::Next();
}

// Looks at the game once, at this moment, and does not retry. A script must wait first if the
// scene or popup needs time to appear.
Outcome Expect(DriverContext& c, const Args& a) {
    if (a[0] == "scene") {
        const std::string& actual = c.engine.world().activeSceneName();
        if (actual != a[1])
            return Outcome::Fail(kExitExpectationFailed, "scene is " + actual + ", not " + a[1]);
        return Outcome::Next();
    }
    if (a[0] == "popup") {
        std::string shown;
        // One matching popup among those shown is enough. The names passed on the way are
        // collected for the failure text, such as "shown: A, B", or "none" if the list is empty.
        for (const auto* popup : game::ui::PopupBase::Shown()) {
            if (popup->PopupName() == a[1]) return Outcome::Next();
            shown += (shown.empty() ? "" : ", ") + popup->PopupName();
        }
        return Outcome::Fail(kExitExpectationFailed, "popup " + a[1] + " is not shown (shown: " +
                                                         (shown.empty() ? "none" : shown) + ")");
    }
    // ValidateExpect admits only the two kinds handled above, so this is reached only if a new
    // kind is added there and not here.
    return Outcome::Fail(kExitBadScript, "unknown expectation " + a[0]);
}

// Switching off cannot fail. Switching on can be refused, and the autopilot's reason then becomes
// the script's error.
Outcome Autoplay(DriverContext& c, const Args& a) {
    if (a[0] == "off") {
        content::courses::Autopilot::Disengage(c.engine);
        return Outcome::Next();
    }
    if (std::string error = content::courses::Autopilot::Engage(c.engine); !error.empty())
        return Outcome::Fail(kExitExpectationFailed, "autoplay: " + error);
    return Outcome::Next();
}

std::string ValidateAutoplay(const Args& a) {
    if (a[0] != "on" && a[0] != "off")
        return "autoplay is on or off, not '" + engine::core::Quote(a[0]) + "'";
    return {};
}

Outcome Jump(DriverContext& c, const Args&) {
    // The jump control, pressed and released within one frame.
    c.engine.input().PressButton(engine::input::VirtualButton::Jump);
    return Outcome::Next();
}

Outcome Die(DriverContext&, const Args&) {
    game::player::SteveController* player = game::player::SteveController::Existing();
    if (!player) return Outcome::Fail(kExitExpectationFailed, "no player in this scene");
    player->Death();
    return Outcome::Next();
}

// Closes the full-screen ad now, or waits until it can be closed and closes it then.
Outcome CloseAd(DriverContext& c, const Args&) {
    services::ads::AdOverlay* ad = AdOnScreen(c.engine.world());
    if (!ad) return Outcome::Fail(kExitExpectationFailed, "no ad on screen");
    // Tried first so that an ad that can be closed already costs the script no waiting.
    if (ad->Close()) return Outcome::Next();
    // With 5 seconds left, the script waits 5 seconds' worth of ticks plus one headless frame.
    const double left = ad->SecondsLeft();
    ad->CloseWhenAllowed();
    // One frame more, so the close has happened when the script goes on.
    return Outcome::Wait(engine::core::SecondsToTicks(left) + engine::core::kHeadlessFrameTicks);
}

// The app leaves for the home screen or another app, or comes back, as a phone reports it.
Outcome Background(DriverContext& c, const Args&) {
    // Background and foreground must alternate: a repeated command fails the script and is not
    // quietly ignored.
    if (c.engine.paused())
        return Outcome::Fail(kExitExpectationFailed, "the app is already in the background");
    c.engine.SetPaused(true);
    return Outcome::Next();
}

Outcome Foreground(DriverContext& c, const Args&) {
    if (!c.engine.paused()) return Outcome::Fail(kExitExpectationFailed, "the app is not in the background");
    c.engine.SetPaused(false);
    return Outcome::Next();
}

std::string ValidateWait(const Args& a) {
    double s = 0;
    // Bounded so the conversion to ticks cannot overflow (about 115 days).
    if (!ParseFloat(a[0], s) || s < 0 || s > 1.0e7)
        return engine::core::Quoted(a[0]) + " is not a number of seconds from 0 to 10000000";
    return {};
}

// The last word is checked first because JoinKeyName drops it whatever it is. "key left shift" is
// therefore reported as lacking down or up, not as an unknown key "left".
std::string ValidateKey(const Args& a) {
    if (a.back() != "down" && a.back() != "up")
        return "the last word must be down or up, not '" + engine::core::Quote(a.back()) + "'";
    if (!engine::input::Input::KeyFromName(JoinKeyName(a)))
        return "unknown key '" + engine::core::Quote(JoinKeyName(a)) + "'";
    return {};
}

// Also serves the three-word form of pad. The axes are checked one by one, so "1 1" passes
// although that vector is about 1.41 long.
std::string ValidateStick(const Args& a) {
    if (a[0] != "left" && a[0] != "right")
        return "the stick is left or right, not '" + engine::core::Quote(a[0]) + "'";
    double v = 0;
    for (int i = 1; i <= 2; ++i)
        if (!ParseFloat(a[static_cast<std::size_t>(i)], v) || v < -1 || v > 1)
            return engine::core::Quoted(a[static_cast<std::size_t>(i)]) + " is not a number from -1 to 1";
    return {};
}

// Tests only: what the store's file layer does from now on (a full disk, failing writes).
Outcome Fault(DriverContext&, const Args& a) {
    // Checked when the command runs, not when the script is read, so the commands before it still
    // take effect. The variable only has to exist; its value is not looked at here.
    if (!std::getenv(kFaultVariable))
        return Outcome::Fail(kExitBadScript,
                             std::string("fault needs the test file layer: set ") + kFaultVariable);
    engine::prefs::FaultVfs::Configure(a[0]);
    return Outcome::Next();
}

std::string ValidateFault(const Args& a) {
    // Refused before the setting is parsed, so a comma list is turned away whatever ReadSetting
    // would make of it.
    if (a[0].find(',') != std::string::npos) return "one fault at a time";
    return engine::prefs::FaultVfs::ReadSetting(a[0]).error;
}

std::string ValidatePad(const Args& a) {
    // Only the count decides, so "pad left down" is looked up as a button called "left", not as a
    // stick.
    if (a.size() == 3) return ValidateStick(a);
    if (!engine::platform::VirtualPad::KnownButton(a[0]))
        return "unknown pad button '" + engine::core::Quote(a[0]) +
               "' (a, b, x, y, back, start, leftstick, rightstick, leftshoulder, rightshoulder, dpup, "
               "dpdown, dpleft, dpright)";
    if (a[1] != "down" && a[1] != "up")
        return "the last word must be down or up, not '" + engine::core::Quote(a[1]) + "'";
    return {};
}

// Only the kind is checked. A misspelt scene or popup name passes here and shows up as a failed
// expectation when the command runs.
std::string ValidateExpect(const Args& a) {
    if (a[0] != "scene" && a[0] != "popup") return "unknown expectation '" + engine::core::Quote(a[0]) + "'";
    return {};
}

}  // namespace

// The columns are name, usage, fewest and most arguments, whether GL is needed, validator and run
// function. A null validator leaves the argument count as the row's only check. `key` has no upper
// limit because key names can be several words, and `pad` takes 2 or 3 for its two forms. Built on
// the first call and never changed, so pointers to its rows stay valid for the rest of the run.
const std::vector<CommandSpec>& DriverCommands() {
    static const std::vector<CommandSpec> table = {
        {"wait", "wait SECONDS", 1, 1, false, ValidateWait, Wait},
        {"tap", "tap NAME[/NAME...]", 1, 1, false, nullptr, Tap},
        {"key", "key KEY down|up", 2, -1, false, ValidateKey, Key},
        {"stick", "stick left|right X Y", 3, 3, false, ValidateStick, Stick},
        {"pad", "pad BUTTON down|up, pad left|right X Y", 2, 3, false, ValidatePad, Pad},
        {"screenshot", "screenshot FILE", 1, 1, true, nullptr, Screenshot},
        {"autoplay", "autoplay on|off", 1, 1, false, ValidateAutoplay, Autoplay},
        {"dump", "dump FILE", 1, 1, false, nullptr, Dump},
        {"expect", "expect scene|popup NAME", 2, 2, false, ValidateExpect, Expect},
        {"close-ad", "close-ad", 0, 0, false, nullptr, CloseAd},
        {"quit", "quit", 0, 0, false, nullptr, [](DriverContext&, const Args&) { return Outcome::Quit(); }},
        {"jump", "jump", 0, 0, false, nullptr, Jump},
        {"die", "die", 0, 0, false, nullptr, Die},
        {"background", "background", 0, 0, false, nullptr, Background},
        {"foreground", "foreground", 0, 0, false, nullptr, Foreground},
        {"fault", "fault none|full-disk|io-error|read-only|cant-open|exit-on-write=N", 1, 1, false,
         ValidateFault, Fault},
    };
    return table;
}

// Matches the exact name, case included, and returns null for an unknown one. The row belongs to
// the static table, so callers may keep the pointer but must not free it.
const CommandSpec* FindCommand(std::string_view name) {
    for (const CommandSpec& row : DriverCommands())
        if (row.name == name) return &row;
    return nullptr;
}

}  // namespace app
