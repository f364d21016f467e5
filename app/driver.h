#pragma once
#include <string>

#include "app/driver_commands.h"
#include "app/script.h"

namespace app {

// Plays a script against the running game, one frame at a time: before each frame it runs
// the commands that are due, up to the next wait.
class Driver {
  public:
    Driver(Script script, DriverContext context);

    // False once the script is over (finished, quit or failed).
    bool Advance();
    bool done() const { return done_; }
    int exitCode() const { return exitCode_; }
    const std::string& error() const { return error_; }

  private:
    Script script_;
    DriverContext context_;
    std::size_t next_ = 0;
    engine::core::Ticks resumeAt_ = 0;
    bool done_ = false;
    int exitCode_ = 0;
    std::string error_;
};

}  // namespace app
