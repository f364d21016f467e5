#pragma once
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/image_file.h"

namespace engine::render {

// One letter of the interface font, measured at the font's base size in pixels.
struct UiGlyph {
    glm::vec2 uv0{0.0f}, uv1{0.0f};  // in the atlas
    glm::vec2 offset{0.0f};          // from the pen on the baseline to the quad's top-left, y down
    glm::vec2 size{0.0f};            // quad size
    float advance = 0.0f;
};

// The interface font as a signed-distance atlas: one bake serves every size on screen and
// gives the letters a clean outline. Only the CPU side lives here; UiRenderer uploads it.
class UiFont {
public:
    static constexpr float kBaseSize = 48.0f;
    // Distance encoding of the atlas: the glyph's edge and how much one base pixel moves it.
    static constexpr int kPadding = 6;
    static constexpr int kOnEdge = 180;
    static constexpr float kPixelDistScale = 30.0f;

    // The bold sans-serif the game uses: the copy shipped in the game's assets, else the one
    // of the font package the setup script installs.
    static std::string DefaultPath();
    bool Load(const std::string& ttfPath, std::string* error);

    const UiGlyph* Find(std::uint32_t codepoint) const;
    float Kern(std::uint32_t a, std::uint32_t b) const;
    float ascent() const { return ascent_; }    // base-size pixels above the baseline
    float descent() const { return descent_; }  // below (positive)
    float lineHeight() const { return ascent_ + descent_ + lineGap_; }
    const Image& atlas() const { return atlas_; }

private:
    std::vector<std::uint8_t> ttf_;
    std::unordered_map<std::uint32_t, UiGlyph> glyphs_;
    std::unordered_map<std::uint64_t, float> kerning_;
    Image atlas_;  // single channel stored in the red byte of RGBA
    float ascent_ = 0, descent_ = 0, lineGap_ = 0;
};

}  // namespace engine::render
