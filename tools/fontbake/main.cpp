// The font baker: turns the game's TrueType font into the distance atlas (grey PNG) and its
// metrics (JSON) the game loads, so that no start pays for the bake. Deterministic: the same
// files, byte for byte, on every run.
//   zarn_fontbake FONT.ttf OUTPUT_FOLDER
#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/render/font.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: zarn_fontbake FONT.ttf OUTPUT_FOLDER\n");
        return 2;
    }
    using engine::render::Font;
    const std::filesystem::path root = argv[2];
    Font font;
    std::string error;
    if (!font.Bake(argv[1], &error) ||
        !font.Save(root / Font::kAtlasAsset, root / Font::kMetricsAsset, &error)) {
        std::fprintf(stderr, "zarn_fontbake: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
