// The art generator: paints every texture of the game from code and writes them as PNG
// files under the folder given (the build's assets folder). Deterministic: the same files,
// byte for byte, on every run.
//   zarn_artgen OUTPUT_FOLDER
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "game/art/atlas_layout.h"
#include "tools/artgen/painters.h"

namespace {

bool Write(const std::filesystem::path& root, const char* relative, const tools::artgen::Canvas& canvas) {
    const std::filesystem::path path = root / relative;
    std::filesystem::create_directories(path.parent_path());
    std::string error;
    if (!engine::render::WritePng(path.string(), canvas.image(), &error)) {
        std::fprintf(stderr, "zarn_artgen: %s\n", error.c_str());
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: zarn_artgen OUTPUT_FOLDER\n");
        return 2;
    }
    const std::filesystem::path root = argv[1];
    std::string uiIndex;
    bool ok = Write(root, game::art::kBlocksAtlas, tools::artgen::PaintBlocks()) &&
              Write(root, game::art::kItemsAtlas, tools::artgen::PaintItems()) &&
              Write(root, game::art::kSkinsAtlas, tools::artgen::PaintSkins()) &&
              Write(root, game::art::kUiAtlas, tools::artgen::PaintUi(uiIndex)) &&
              Write(root, "textures/icon.png", tools::artgen::PaintIcon());
    if (ok && uiIndex.empty()) {
        std::fprintf(stderr, "zarn_artgen: the interface sprites do not fit their sheet\n");
        ok = false;
    }
    if (ok) {
        std::ofstream out(root / game::art::kUiIndex, std::ios::trunc);
        out << uiIndex << '\n';
        ok = static_cast<bool>(out);
    }
    return ok ? 0 : 1;
}
