#pragma once
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace engine::render {
class Font;
}

namespace engine::ui {

// A letter placed inside a text element's rectangle (element space, y up).
struct PlacedGlyph {
    glm::vec2 min{0.0f}, max{0.0f};  // quad
    glm::vec2 uv0{0.0f}, uv1{0.0f};  // uv0 is the quad's top-left
    glm::vec4 color{1.0f};
};

struct TextLayoutResult {
    std::vector<PlacedGlyph> glyphs;
    float fontSize = 0.0f;   // after shrinking to fit
    glm::vec2 extent{0.0f};  // width of the longest line, height of all lines
    bool fits = true;        // false when even the smallest size overflows the rectangle
};

// Breaks, shrinks and aligns a text element's runs inside `rect`.
TextLayoutResult LayoutText(const Text& text, const Rect& rect, const render::Font& font);

}  // namespace engine::ui
