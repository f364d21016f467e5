#include "engine/core/assets.h"

#include <cstdlib>
#include <system_error>

namespace engine::core {

namespace {

std::filesystem::path ExecutableDir() {
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return std::filesystem::current_path(ec);
    return exe.parent_path();
}

std::filesystem::path FindRoot() {
    if (const char* env = std::getenv("ZARN_ASSETS"); env && *env) return env;
    std::filesystem::path dir = ExecutableDir();
    for (int up = 0; up < 3 && !dir.empty(); ++up) {
        std::error_code ec;
        if (std::filesystem::is_directory(dir / "assets", ec)) return dir / "assets";
        dir = dir.parent_path();
    }
    return ExecutableDir() / "assets";
}

}  // namespace

const std::filesystem::path& AssetRoot() {
    static const std::filesystem::path root = FindRoot();
    return root;
}

std::filesystem::path AssetPath(std::string_view relative) { return AssetRoot() / std::filesystem::path(relative); }

}  // namespace engine::core
