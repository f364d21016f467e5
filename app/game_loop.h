#pragma once
#include <chrono>

#include "app/options.h"

namespace app {

// Runs the game as the options say and returns the process exit code. `started` is when the
// process began, what the start-up figures of --stats count from.
int RunGame(const Options& options, std::chrono::steady_clock::time_point started);

}  // namespace app
