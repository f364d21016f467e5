#pragma once
#include <string>

namespace game::frame {

// What the command line asked of the game itself (the engine's options stay in app/).
// Filled once at start-up, before the first scene; read-only afterwards.
struct LaunchOptions {
    bool devReset = false;              // start from an empty preferences store
    bool devFull = false;               // the development first-run variant
    int devLevel = 0;                   // with devReset: the highest unlocked course to start with
    std::string controls = "keyboard";  // keyboard | mobile | bluestack

    static LaunchOptions& Get() {
        static LaunchOptions options;
        return options;
    }
};

}  // namespace game::frame
