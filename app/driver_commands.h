#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/time.h"

namespace engine::platform {
class Engine;
}

namespace app {

// What a driver command may use of the running game.
struct DriverContext {
    engine::platform::Engine& engine;
    // Asks for a PNG of the next frame drawn; returns an error message or empty.
    std::function<std::string(const std::string& path)> requestScreenshot;
    // Writes the dump JSON; returns an error message or empty.
    std::function<std::string(const std::string& path)> writeDump;
};

struct Outcome {
    enum class Kind { Next, Wait, Quit, Fail };
    Kind kind = Kind::Next;
    engine::core::Ticks wait = 0;
    int exitCode = 0;
    std::string message;

    static Outcome Next() { return {}; }
    static Outcome Wait(engine::core::Ticks ticks) { return {Kind::Wait, ticks, 0, {}}; }
    static Outcome Quit() { return {Kind::Quit, 0, 0, {}}; }
    static Outcome Fail(int code, std::string message) { return {Kind::Fail, 0, code, std::move(message)}; }
};

inline constexpr int kExitRuntimeError = 1;
// Tests only: switches the store's file layer on for the real binary (see FaultVfs::Configure).
inline constexpr const char* kFaultVariable = "ZARN_TEST_FAULT";
inline constexpr int kExitBadScript = 2;
inline constexpr int kExitExpectationFailed = 3;

using Args = std::vector<std::string>;

struct CommandSpec {
    std::string_view name;
    std::string_view usage;
    int minArgs = 0;
    int maxArgs = 0;  // -1: any number
    bool needsGl = false;
    // Checks the arguments when the script is read; returns an error message or empty.
    std::function<std::string(const Args&)> validate;
    std::function<Outcome(DriverContext&, const Args&)> run;
};

// The driver's commands, one row each.
const std::vector<CommandSpec>& DriverCommands();
const CommandSpec* FindCommand(std::string_view name);

}  // namespace app
