#pragma once
#include <filesystem>
#include <string_view>

namespace engine::core {

// Where a shipped asset lives: `<assets>/<relative>`, with <assets> the "assets" folder
// beside the executable or one or two folders above it (the app and the tests sit one and
// two levels below the build folder that holds the generated assets). ZARN_ASSETS, when
// set, names the folder instead. The path is returned even when no file exists there, so
// the caller can name it in its error.
std::filesystem::path AssetPath(std::string_view relative);

// The assets folder AssetPath resolves against.
const std::filesystem::path& AssetRoot();

}  // namespace engine::core
