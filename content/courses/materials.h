#pragma once
#include <array>
#include <cstddef>
#include <string_view>

namespace content::courses {

// Block materials a course may use; each names a tile of the block atlas.
// NOTE: the order is the block atlas's (game::art::BlockMaterial): append only.
inline constexpr std::array<std::string_view, 26> kMaterials = {
    "grass",  "dirt",   "stone", "wood",  "planks",  "sand",       "snow",      "ice",    "brick",
    "lava",   "magma",  "water", "glass", "gold",    "darkstone",  "bounce",    "finish", "checkpoint",
    "cobble", "leaves", "clay",  "metal", "crystal", "mossystone", "sandstone", "wool",
};

// Index of a material in kMaterials, or -1.
inline int MaterialIndex(std::string_view name) {
    for (std::size_t i = 0; i < kMaterials.size(); ++i)
        if (kMaterials[i] == name) return static_cast<int>(i);
    return -1;
}

inline bool IsMaterial(std::string_view name) {
    for (std::string_view m : kMaterials)
        if (m == name) return true;
    return false;
}

}  // namespace content::courses
