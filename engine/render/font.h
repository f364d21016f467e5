#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/texture.h"

namespace engine::render {

// One baked character: where it sits in the font's atlas and how it is placed on a line.
struct Glyph {
    glm::vec4 uv{0.0f};      // (u0, v0, u1, v1), v0 at the glyph's top row
    glm::vec2 offset{0.0f};  // from the pen position on the baseline to the quad's top-left, y down
    glm::vec2 size{0.0f};    // quad size in baked pixels
    float advance = 0.0f;
};

// A TrueType font baked once into a white-on-transparent atlas (Latin-1), for world-space
// texts and the 2D interface. Sizes are in pixels of the target; glyphs scale from the
// baked size, which is large enough to stay sharp for big titles.
class Font {
public:
    // Bakes `ttfPath` at `bakedPixels`; false with a message when the file is unusable.
    bool Load(const std::string& ttfPath, float bakedPixels, std::string* error);
    // The game's font (bold DejaVu Sans, shipped in the assets), loaded on first use.
    static Font& Default();

    bool loaded() const { return !glyphs_.empty(); }
    const Glyph* Find(std::uint32_t codepoint) const;
    float bakedPixels() const { return baked_; }
    float ascent() const { return ascent_; }    // baked pixels above the baseline
    float lineHeight() const { return line_; }  // baked pixels between baselines
    TexturePtr texture() const { return texture_; }

    // Width of one line of text at `pixelSize` (the height of a line).
    float Measure(std::string_view utf8, float pixelSize) const;
    // Calls `quad` for every visible glyph of one line whose top-left starts at `origin`
    // (y down), with the glyph's top-left, size and atlas rectangle.
    void Layout(std::string_view utf8, float pixelSize, glm::vec2 origin,
                const std::function<void(glm::vec2 topLeft, glm::vec2 size, const glm::vec4& uv)>& quad) const;

private:
    std::vector<Glyph> glyphs_;  // code points kFirst .. kFirst + count - 1
    float baked_ = 0.0f, ascent_ = 0.0f, line_ = 0.0f;
    TexturePtr texture_;
};

// Decodes the next code point of UTF-8 text at `i` (advancing it); bad bytes give U+FFFD.
std::uint32_t NextCodepoint(std::string_view text, std::size_t& i);

}  // namespace engine::render
