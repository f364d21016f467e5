/*
 * Turns the command line into an Options value, or into the message for the first argument that
 * cannot be used. ParseOptions splits each argument into name and value, looks the name up in a
 * fixed table and calls that entry's function, which checks the value and writes it into the
 * Options being built. Checks here need only the text itself; whether a file can be written or a
 * scene exists is settled later by RunGame. The help text is kept by hand beside the table, so a
 * new option needs an entry in both.
 */
#include "app/options.h"

#include <charconv>
#include <cmath>
#include <functional>
#include <map>
#include <string_view>

#include "engine/core/json_input.h"
#include "game/base/timer_utils.h"

namespace app {

namespace {

// The error message of --seconds spells this figure out, so the two change together.
constexpr double kMaxSeconds = 1.0e7;

// Succeeds only when the whole text is one number: "1.5s" stops at the 's', so ptr falls short of
// end, and empty text is an error. from_chars also reads "inf" and "nan", which isfinite turns
// away; a NaN would otherwise pass the callers' range tests, since each comparison with it is
// false.
bool ParseNumber(std::string_view text, double& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end && std::isfinite(out);
}

// The same whole-text rule for integers; a value too large for Int is refused, not wrapped, and a
// minus sign is refused when Int is unsigned. "12x" still leaves 12 in `out` while returning
// false, so callers must not use `out` after a failure.
template <class Int>
bool ParseInt(std::string_view text, Int& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

// One option's behaviour. ParseOptions settles whether a value is present before it calls apply,
// so a flag's function can ignore its second argument, which is then empty.
struct OptionSpec {
    bool takesValue;
    // Applies the option; returns an error message or empty.
    std::function<std::string(Options&, std::string_view)> apply;
};

// Built on the first call and shared by later ones. The transparent std::less<> lets find take a
// string_view without making a std::string for each lookup.
const std::map<std::string, OptionSpec, std::less<>>& Table() {
    static const std::map<std::string, OptionSpec, std::less<>> table = {
        {"--headless",
         {false,
          [](Options& o, std::string_view) {
              o.headless = true;
              return std::string();
          }}},
        {"--seconds",
         {true,
          [](Options& o, std::string_view v) {
              double s = 0;
              // Bounded so the conversion to ticks cannot overflow (about 115 days).
              if (!ParseNumber(v, s) || s < 0 || s > kMaxSeconds)
                  return "--seconds needs a number of seconds from 0 to 10000000, not '" +
                         engine::core::Quote(v) + "'";
              // Zero is a real limit, not "no limit": RunFrames runs on without a time limit only
              // when no value was set.
              o.seconds = s;
              return std::string();
          }}},
        {"--screenshot",
         {true,
          [](Options& o, std::string_view v) {
              // The path is taken as it stands. RunGame tests whether it can be written before the
              // run starts, and treats an empty one as no screenshot.
              o.screenshot = std::string(v);
              return std::string();
          }}},
        {"--drive",
         {true,
          [](Options& o, std::string_view v) {
              o.drive = std::string(v);
              return std::string();
          }}},
        {"--window",
         {true,
          [](Options& o, std::string_view v) {
              const auto x = v.find('x');
              int w = 0, h = 0;
              // The npos test must come first: npos + 1 wraps to 0, so without it a plain "800"
              // would be read twice and pass as 800x800. "1280x720x2" splits at the first 'x' and
              // fails, because "720x2" is not a whole number.
              if (x == std::string_view::npos || !ParseInt(v.substr(0, x), w) ||
                  !ParseInt(v.substr(x + 1), h) || w < 64 || h < 64 || w > 8192 || h > 8192)
                  return "--window needs WIDTHxHEIGHT between 64 and 8192, not '" + engine::core::Quote(v) +
                         "'";
              o.width = w;
              o.height = h;
              // Recorded apart from the size, so that asking for even the default size keeps
              // RunFrames from restoring the stored fullscreen choice.
              o.windowGiven = true;
              return std::string();
          }}},
        {"--dump-prefs",
         {false,
          [](Options& o, std::string_view) {
              o.dumpPrefs = true;
              return std::string();
          }}},
        {"--help",
         {false,
          [](Options& o, std::string_view) {
              // Parsing goes on after this, and main looks at the error before the help flag, so
              // "--help --nonsense" reports the unknown option.
              o.help = true;
              return std::string();
          }}},
        {"--data-dir",
         {true,
          [](Options& o, std::string_view v) {
              if (v.empty()) return std::string("--data-dir needs a folder");
              o.dataDir = std::string(v);
              return std::string();
          }}},
        {"--seed",
         {true,
          [](Options& o, std::string_view v) {
              // Parsed straight into the options; a failed parse may leave a partial number there,
              // but ParseOptions then returns the message and drops the options.
              if (!ParseInt(v, o.seed))
                  return "--seed needs a whole number >= 0, not '" + engine::core::Quote(v) + "'";
              return std::string();
          }}},
        {"--controls",
         {true,
          [](Options& o, std::string_view v) {
              if (v != "keyboard" && v != "mobile" && v != "bluestack")
                  return "--controls takes keyboard, mobile or bluestack, not '" + engine::core::Quote(v) +
                         "'";
              o.controls = std::string(v);
              return std::string();
          }}},
        {"--showcase",
         {false,
          [](Options& o, std::string_view) {
              // When several scene options are given, LoadFirstScene decides by a fixed rank, not
              // by their order: --test-course beats --showcase, which beats --dev-scene.
              o.showcase = true;
              return std::string();
          }}},
        {"--stats",
         {false,
          [](Options& o, std::string_view) {
              // Also changes how a run draws: a headless run then needs GL, and each frame waits
              // for the GPU.
              o.stats = true;
              return std::string();
          }}},
        {"--overdraw",
         {false,
          [](Options& o, std::string_view) {
              o.overdraw = true;
              return std::string();
          }}},
        {"--dev-reset",
         {false,
          [](Options& o, std::string_view) {
              o.devReset = true;
              return std::string();
          }}},
        {"--dev-full",
         {false,
          [](Options& o, std::string_view) {
              o.devFull = true;
              return std::string();
          }}},
        {"--test-course",
         {false,
          [](Options& o, std::string_view) {
              o.testCourse = true;
              return std::string();
          }}},
        {"--dev-level",
         {true,
          [](Options& o, std::string_view v) {
              if (!ParseInt(v, o.devLevel) || o.devLevel < 0)
                  return "--dev-level needs a course number >= 0, not '" + engine::core::Quote(v) + "'";
              return std::string();
          }}},
        {"--ads-off",
         {false,
          [](Options& o, std::string_view) {
              o.adsOff = true;
              return std::string();
          }}},
        {"--ad-fill-rate",
         {true,
          [](Options& o, std::string_view v) {
              double r = 0;
              if (!ParseNumber(v, r) || r < 0 || r > 1)
                  return "--ad-fill-rate needs a number from 0 to 1, not '" + engine::core::Quote(v) + "'";
              o.adFillRate = r;
              return std::string();
          }}},
        {"--ad-latency",
         {true,
          [](Options& o, std::string_view v) {
              double s = 0;
              if (!ParseNumber(v, s) || s < 0 || s > 120)
                  return "--ad-latency needs a number of seconds from 0 to 120, not '" +
                         engine::core::Quote(v) + "'";
              o.adLatency = s;
              return std::string();
          }}},
        {"--ad-fail",
         {true,
          [](Options& o, std::string_view v) {
              if (v != "load" && v != "display")
                  return "--ad-fail takes load or display, not '" + engine::core::Quote(v) + "'";
              o.adFail = std::string(v);
              return std::string();
          }}},
        {"--review-fail",
         {true,
          [](Options& o, std::string_view v) {
              if (v != "request" && v != "launch")
                  return "--review-fail takes request or launch, not '" + engine::core::Quote(v) + "'";
              o.reviewFail = std::string(v);
              return std::string();
          }}},
        {"--remote-config",
         {true,
          [](Options& o, std::string_view v) {
              if (v.empty()) return std::string("--remote-config needs a file or an http(s) URL");
              o.remoteConfig = std::string(v);
              return std::string();
          }}},
        {"--today",
         {true,
          [](Options& o, std::string_view v) {
              // Parsed here only to refuse a bad date early; the text is what is kept, and RunGame
              // parses it again to set the day.
              if (!game::frame::TimerUtils::ParseDate(v))
                  return "--today needs a calendar date YYYY-MM-DD, not '" + engine::core::Quote(v) + "'";
              o.today = std::string(v);
              return std::string();
          }}},
        {"--dev-scene",
         {true,
          [](Options& o, std::string_view v) {
              // Only emptiness is checked here. RunGame refuses an unknown name before it creates
              // the data folder.
              if (v.empty()) return std::string("--dev-scene needs a scene name");
              o.devScene = std::string(v);
              return std::string();
          }}},
    };
    return table;
}

}  // namespace

// Works left to right from argv[1] and stops at the first error. A repeated option overwrites its
// earlier value: "--seed 1 --seed 2" leaves 2.
std::variant<Options, std::string> ParseOptions(int argc, const char* const* argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        std::string_view value;
        // Tells "--data-dir=" from "--data-dir": the first passes an empty value to the option's
        // own check, the second takes the next argument.
        bool inlineValue = false;
        // Splits at the first '=', so "--drive=a=b.txt" gives the value "a=b.txt".
        if (auto eq = arg.find('='); arg.starts_with("--") && eq != std::string_view::npos) {
            value = arg.substr(eq + 1);
            arg = arg.substr(0, eq);
            inlineValue = true;
        }
        if (arg == "-h") arg = "--help";
        auto it = Table().find(arg);
        // Quotes argv[i], since arg may already have lost its "=value" part.
        if (it == Table().end()) return "unknown option '" + std::string(argv[i]) + "'";
        if (it->second.takesValue && !inlineValue) {
            if (i + 1 >= argc) return std::string(arg) + " needs a value";
            // Takes the next argument whatever it looks like, so "--seconds -1" reaches the range
            // check; the increment keeps the loop from reading it again as an option.
            value = argv[++i];
        } else if (!it->second.takesValue && inlineValue) {
            return std::string(arg) + " takes no value";
        }
        if (std::string error = it->second.apply(options, value); !error.empty()) return error;
    }
    return options;
}

// A raw string literal, printed exactly as laid out here; a closing parenthesis directly followed
// by a double quote would end it early.
const char* HelpText() {
    return R"(Usage: zarn [options]
Zarn Parkour: run and jump across courses of floating blocks.

  --headless          run without a window (frames of exactly 1/60 s, as fast as possible)
  --seconds S         stop after S seconds of game time
  --screenshot FILE   write the last frame as PNG when the run ends
  --drive FILE        run a driver script (see below); the run ends with the script
  --window WxH        window size in pixels (default 1280x720)
  --data-dir DIR      folder for preferences and logs (default: the per-user folder)
  --seed N            seed of the game's randomness (headless runs repeat exactly)
  --controls SCHEME   keyboard (default), mobile (the mouse acts as a finger) or bluestack
  --dump-prefs        print every preferences key and value as JSON and exit
  --showcase          open the art showcase: every model, skin, block and effect
  --stats             print draw calls, triangles and frame-time percentiles at exit
  --overdraw          print the fragments each render pass draws per pixel, per scene, at exit
  --dev-reset         start from an empty preferences store
  --dev-full          the development first-run variant
  --dev-level N       with --dev-reset, the highest unlocked course to start with
  --test-course       open the movement test course (stairs, gaps, moving and turning blocks)
  --ads-off           never start the ad networks (as the is_off settings of ads.json)
  --ad-fill-rate R    share of ad requests the desktop ad network fills, 0 to 1
  --ad-latency S      seconds the desktop ad network takes to load an ad
  --ad-fail load|display  make every ad load, or every ad display, fail
  --review-fail request|launch  make the in-app review's ticket request, or its flow, fail
  --remote-config SRC remote configuration from a JSON file or an http(s) URL
  --today YYYY-MM-DD  take that date as today (walks the daily reward calendar in scripts)
  --dev-scene NAME    start in that scene (UiDemoScene shows the interface kit)
  --help              show this text

Driver scripts hold one command per line; '#' starts a comment:
  wait S | tap NAME[/NAME...] | key KEY down|up | stick left|right X Y | autoplay on|off
  screenshot FILE | dump FILE | expect scene NAME | expect popup NAME | close-ad | jump | die | quit
  background | foreground (the app leaves for the home screen, and comes back)
  fault none|full-disk|io-error|read-only|cant-open|exit-on-write=N (tests only, see below)
  pad BUTTON down|up | pad left|right X Y (a virtual game controller, plugged in on first
  use; SDL's button names: a, b, x, y, start, back, dpup, dpdown, dpleft, dpright, ...)
Tests only: ZARN_TEST_FAULT=FAULT[,FAULT...] puts a file layer under the store that fails
  writes as named (full-disk, io-error, read-only, cant-open) or ends the process at the N-th
  file write (exit-on-write=N, exit code 86); the script's 'fault' command changes it later.
One game runs per data folder: a second one started on it says so and exits with code 1.
Exit codes: 0 done, 1 run-time error, 2 bad options or script, 3 an expectation failed.
)";
}

}  // namespace app
