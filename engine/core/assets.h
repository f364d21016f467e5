#pragma once
#include <filesystem>
#include <string_view>

namespace engine::core {

// Files the build generates or copies live in one folder named "assets", laid out by kind:
// assets/audio/<clip>.wav, assets/textures/<name>.png, assets/fonts/<face>.ttf beside the
// font's baked atlas (fonts/font_atlas.png and .json), and assets/courses/<template>.json.
// The build writes it at build/<preset>/assets; an installed game finds it under its
// prefix (see AddAssetSearchPath).
//
// The folder is found in this order:
//   1. the ZARN_ASSETS environment variable, when set;
//   2. an "assets" folder beside the executable or in one of its first four parent folders
//      (so build/<preset>/app/zarn and build/<preset>/tests/x/x_tests both find
//      build/<preset>/assets);
//   3. each folder given to AddAssetSearchPath, relative to the executable's folder;
//   4. "assets" under the current folder.
std::filesystem::path AssetRoot();

// Adds a place an installed game keeps its assets, relative to the executable's folder (for
// example "../share/<game>/assets"). Takes effect only before the first AssetRoot().
void AddAssetSearchPath(const std::filesystem::path& relativeToExecutable);

// The path of one asset below the root, e.g. AssetPath("audio/sfx_click.wav").
std::filesystem::path AssetPath(std::string_view relative);

// Overrides the root (tests, tools); an empty path goes back to the search above.
void SetAssetRoot(const std::filesystem::path& root);

}  // namespace engine::core
