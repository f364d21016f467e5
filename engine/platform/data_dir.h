#pragma once
#include <filesystem>

namespace engine::platform {

// SDL's per-user preferences folder for the game (created if needed); the current folder
// when SDL cannot tell.
std::filesystem::path DefaultDataDir();

}  // namespace engine::platform
