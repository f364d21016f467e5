/*
 * Finds a material's flat colour by walking a fixed table and comparing names exactly, with a loud
 * fallback for a name that is not there.
 */
#include "content/courses/course_colors.h"

#include <array>
#include <utility>

namespace content::courses {

glm::vec4 MaterialColor(std::string_view material) {
    // Built once, on the first call. The count must follow the rows: too many rows do not compile,
    // and too few leave entries with an empty name, which an empty material would then match.
    static const std::array<std::pair<std::string_view, glm::vec4>, 22> kColors = {{
        {"grass", {0.38f, 0.74f, 0.30f, 1}},  {"dirt", {0.55f, 0.38f, 0.24f, 1}},
        {"stone", {0.56f, 0.57f, 0.60f, 1}},  {"wood", {0.58f, 0.42f, 0.25f, 1}},
        {"planks", {0.78f, 0.60f, 0.38f, 1}}, {"sand", {0.91f, 0.83f, 0.58f, 1}},
        {"snow", {0.95f, 0.97f, 1.00f, 1}},   {"ice", {0.66f, 0.84f, 0.96f, 1}},
        {"brick", {0.70f, 0.33f, 0.27f, 1}},  {"lava", {0.98f, 0.42f, 0.08f, 1}},
        {"magma", {0.66f, 0.22f, 0.10f, 1}},  {"water", {0.25f, 0.48f, 0.88f, 1}},
        {"glass", {0.78f, 0.92f, 0.95f, 1}},  {"gold", {0.98f, 0.80f, 0.24f, 1}},
        {"darkstone", {0.26f, 0.27f, 0.31f, 1}}, {"bounce", {0.48f, 0.86f, 0.42f, 1}},
        {"finish", {0.96f, 0.96f, 0.96f, 1}}, {"checkpoint", {0.30f, 0.80f, 0.95f, 1}},
        {"cobble", {0.47f, 0.47f, 0.49f, 1}}, {"leaves", {0.22f, 0.55f, 0.22f, 1}},
        {"obsidian", {0.18f, 0.12f, 0.26f, 1}}, {"quartz", {0.93f, 0.90f, 0.86f, 1}},
    }};
    // The first match wins, so a second row with the same name would have no effect.
    for (const auto& [name, color] : kColors)
        if (name == material) return color;
    return {1.0f, 0.0f, 1.0f, 1.0f};  // an unknown material stands out
}

}  // namespace content::courses
