/*
 * Settles which folder holds the assets and joins relative names onto it. An override is consulted
 * on each call and wins; without one, the first call that needs the search runs it and keeps the
 * answer. Extra folders therefore have to be registered before that call.
 */
#include "engine/core/assets.h"

#include <cstdlib>
#include <system_error>
#include <vector>

namespace engine::core {

namespace {

constexpr int kParentLevels = 4;

std::filesystem::path& Override() {
    static std::filesystem::path root;
    return root;
}

std::vector<std::filesystem::path>& Extra() {
    static std::vector<std::filesystem::path> paths;
    return paths;
}

std::filesystem::path Search() {
    namespace fs = std::filesystem;
    if (const char* env = std::getenv("ZARN_ASSETS"); env && *env) return fs::path(env);
    std::error_code ec;
    // NOTE: Linux only; other platforms fall through to the current folder until their
    // shells set the root explicitly.
    const fs::path exeDir = fs::read_symlink("/proc/self/exe", ec).parent_path();
    fs::path dir = exeDir;
    // Level 0 is the executable's own folder, so at most five folders are tried. If the link
    // cannot be read, ec is set and the climb is skipped.
    for (int level = 0; !ec && !dir.empty() && level <= kParentLevels; ++level) {
        const fs::path candidate = dir / "assets";
        std::error_code missing;  // a folder that is not there is no error here
        if (fs::is_directory(candidate, missing)) return candidate;
        // The filesystem root is its own parent; without this the same folder would be tested
        // again until the levels ran out.
        if (dir == dir.parent_path()) break;
        dir = dir.parent_path();
    }
    for (const fs::path& extra : Extra()) {
        std::error_code missing;
        const fs::path candidate = (exeDir / extra).lexically_normal();
        if (!exeDir.empty() && fs::is_directory(candidate, missing)) return candidate;
    }
    return fs::current_path(ec) / "assets";
}

}  // namespace

std::filesystem::path AssetRoot() {
    if (!Override().empty()) return Override();
    static const std::filesystem::path found = Search();
    return found;
}

std::filesystem::path AssetPath(std::string_view relative) {
    return AssetRoot() / std::filesystem::path(relative);
}

void AddAssetSearchPath(const std::filesystem::path& relativeToExecutable) {
    Extra().push_back(relativeToExecutable);
}

void SetAssetRoot(const std::filesystem::path& root) {
    Override() = root;
}

}  // namespace engine::core
