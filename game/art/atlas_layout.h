#pragma once
#include <array>

#include <glm/glm.hpp>

namespace game::art {

// The generated atlases and how they are cut. The art generator paints by these numbers
// and the catalogues read them back, so both always agree.
//
// Tile atlases (blocks, items) hold 16-texel tiles in cells of 20 with a 2-texel border
// that repeats the tile's edge, so mipmaps and nearest sampling never pick up a neighbour.
struct TileAtlas {
    static constexpr int kTile = 16;
    static constexpr int kCell = 20;
    static constexpr int kColumns = 8;
    static constexpr int kRows = 8;
    static constexpr int kSize = kCell * kColumns;  // square, 160 texels

    // Top-left texel of a tile's picture.
    static glm::ivec2 Origin(int tile) {
        return {(tile % kColumns) * kCell + 2, (tile / kColumns) * kCell + 2};
    }
    // (u0, v0, u1, v1) with v0 at the picture's bottom row.
    static glm::vec4 Uv(int tile) {
        const glm::ivec2 o = Origin(tile);
        const float s = static_cast<float>(kSize);
        return {static_cast<float>(o.x) / s, static_cast<float>(o.y + kTile) / s,
                static_cast<float>(o.x + kTile) / s, static_cast<float>(o.y) / s};
    }
};

// The skin atlas: one 64x64 cell per skin id, five per row.
struct SkinAtlas {
    static constexpr int kCell = 64;
    static constexpr int kColumns = 5;
    static constexpr int kRows = 4;
    static constexpr int kSkins = kColumns * kRows;  // 20
    static constexpr int kWidth = kCell * kColumns;
    static constexpr int kHeight = kCell * kRows;
    static glm::ivec2 Origin(int skin) { return {(skin % kColumns) * kCell, (skin / kColumns) * kCell}; }
};

// Asset file names, relative to the assets folder.
inline constexpr const char* kBlocksAtlas = "textures/blocks.png";
inline constexpr const char* kItemsAtlas = "textures/items.png";
inline constexpr const char* kSkinsAtlas = "textures/skins.png";
inline constexpr const char* kUiAtlas = "textures/ui.png";
inline constexpr const char* kUiIndex = "textures/ui.json";
// Every picture the menu's and the courses' blocks, models and items are drawn with: the splash
// warms the GL in each of them, and they stay loaded for the run. A new atlas belongs here too,
// or its first frame on screen stalls while the driver compiles for it.
inline constexpr std::array<const char*, 3> kSceneAtlases = {kBlocksAtlas, kSkinsAtlas, kItemsAtlas};

}  // namespace game::art
