#pragma once
#include <array>
#include <string_view>

namespace content::courses {

// The looks a course may wear (its "theme"): each block of four courses shares one, so a
// course's sky, fog and light say at a glance which part of the game it belongs to. The
// sky field still picks the base (Sunrise, Night, Lava); the theme tints it.
inline constexpr std::array<std::string_view, 11> kThemes = {
    "hills", "timber", "dunes", "towers", "frost", "night", "magma", "heights", "mixed", "dark", "finale",
};

inline bool IsTheme(std::string_view name) {
    for (std::string_view t : kThemes)
        if (t == name) return true;
    return false;
}

}  // namespace content::courses
