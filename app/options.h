#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <variant>

namespace app {

// The command line of `zarn`.
struct Options {
    bool headless = false;
    std::optional<double> seconds;  // stop after this much game time
    std::string screenshot;         // write the last frame here as PNG
    std::string drive;              // scripted driver file
    int width = 1280;
    int height = 720;
    bool windowGiven = false;  // --window was given
    bool dumpPrefs = false;
    bool help = false;
    std::string dataDir;  // empty: SDL's per-user preferences folder
    std::uint64_t seed = 1;
    std::string controls = "keyboard";
    bool devReset = false;
    bool devFull = false;
    int devLevel = 0;
    bool testCourse = false;  // open the movement test course instead of the splash
    // Ads and analytics on desktop (override ads.json / analytics.json of the data folder).
    bool adsOff = false;
    std::optional<double> adFillRate;
    std::optional<double> adLatency;
    std::string adFail;        // "", "load" or "display"
    std::string reviewFail;    // "", "request" or "launch": the desktop review service fails there
    std::string remoteConfig;  // file or http(s) URL
    bool showcase = false;     // open the art showcase instead of the game
    bool stats = false;        // print frame statistics at exit
    bool overdraw = false;     // count the fragments each pass draws per pixel, print them at exit
    std::string devScene;      // start in this scene instead of the first one
    std::string today;         // "YYYY-MM-DD": the calendar date the game takes as today; empty: the clock's
};

// Options, or a message naming what is wrong with the command line.
std::variant<Options, std::string> ParseOptions(int argc, const char* const* argv);
const char* HelpText();

}  // namespace app
