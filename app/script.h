#pragma once
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace app {

struct ScriptLine {
    int line = 0;  // 1-based line in the file
    std::string command;
    std::vector<std::string> args;
};

struct Script {
    std::string path;
    std::vector<ScriptLine> lines;
    bool needsGl = false;  // some command draws (screenshot)
};

// Parses and checks every line against the driver's commands before anything runs, so a bad
// script fails before the game writes anything. The error names the file and the line.
std::variant<Script, std::string> ParseScript(std::string_view text, std::string path);
std::variant<Script, std::string> LoadScript(const std::string& path);

}  // namespace app
