#pragma once
#include <filesystem>

namespace engine::platform {

// SDL's per-user preferences folder of an application (created if needed); the current
// folder when SDL cannot tell.
std::filesystem::path DefaultDataDir(const char* organisation, const char* application);

}  // namespace engine::platform
