#pragma once
#include <array>
#include <string_view>

namespace content::courses {

// Block materials a course may use; each names a tile of the block atlas.
inline constexpr std::array<std::string_view, 22> kMaterials = {
    "grass", "dirt",  "stone", "wood",   "planks",     "sand",   "snow",   "ice",
    "brick", "lava",  "magma", "water",  "glass",      "gold",   "darkstone", "bounce",
    "finish", "checkpoint", "cobble", "leaves", "obsidian", "quartz",
};

inline bool IsMaterial(std::string_view name) {
    for (std::string_view m : kMaterials)
        if (m == name) return true;
    return false;
}

}  // namespace content::courses
