#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/texture.h"

namespace engine::render {

// One letter of the font, measured in base pixels (the size the atlas was baked at).
struct Glyph {
    glm::vec2 uv0{0.0f}, uv1{0.0f};  // in the atlas, uv0 at the quad's top-left
    glm::vec2 offset{0.0f};          // from the pen on the baseline to the quad's top-left, y down
    glm::vec2 size{0.0f};            // quad size (zero for a space)
    float advance = 0.0f;
};

// How the atlas stores distances: the glyph's edge, and how far one base pixel moves the
// value, both as a share of the full byte. Drawers hand these to their shaders.
struct DistanceEncoding {
    float edge = 0.0f;
    float perPixel = 0.0f;
};

// The game's one font: a signed-distance atlas of Latin-1, Latin Extended-A, basic Cyrillic
// and the few symbols interface texts use, so that one bake serves every size, in the interface and in the
// world, and an outline costs nothing but a shader line. The build bakes it (tools/fontbake) and the game
// loads the result; baking at run time stays as the fallback.
class Font {
  public:
    // What a bake writes: the base size in pixels and the distance encoding.
    static constexpr float kBaseSize = 48.0f;
    static constexpr int kPadding = 6;
    static constexpr int kOnEdge = 180;
    static constexpr float kPixelDistScale = 30.0f;
    // The baked files, below the assets folder.
    static constexpr const char* kAtlasAsset = "fonts/font_atlas.png";
    static constexpr const char* kMetricsAsset = "fonts/font_atlas.json";

    // The code points a bake covers.
    static std::vector<std::uint32_t> Charset();
    // The bold sans-serif the game uses: the copy shipped in the game's assets, else the one
    // of the font package the setup script installs.
    static std::string DefaultTtfPath();

    // Bakes the distance atlas of a TrueType file (tens of milliseconds).
    bool Bake(const std::string& ttfPath, std::string* error);
    // Writes the atlas (grey PNG) and its metrics (JSON), as the build does.
    bool Save(const std::filesystem::path& atlasPng, const std::filesystem::path& metricsJson,
              std::string* error) const;
    // Reads what Save wrote; false with a message when either file is missing or unreadable.
    bool LoadBaked(const std::filesystem::path& atlasPng, const std::filesystem::path& metricsJson,
                   std::string* error);
    // The baked files when they read, else a bake of `ttfPath` with one log line saying why.
    static Font LoadOrBake(const std::filesystem::path& atlasPng, const std::filesystem::path& metricsJson,
                           const std::string& ttfPath);
    // The game's font from the assets folder, made on first use.
    static const Font& Default();

    bool loaded() const { return texture_ != nullptr; }
    // The glyph of a code point; U+FFFD's (or none) for one the font lacks.
    const Glyph* Find(std::uint32_t codepoint) const;
    // Whether the atlas holds the code point's own glyph (not the stand-in).
    bool Has(std::uint32_t codepoint) const { return glyphs_.count(codepoint) != 0; }
    float Kern(std::uint32_t a, std::uint32_t b) const;
    float baseSize() const { return baseSize_; }
    float ascent() const { return ascent_; }    // base pixels above the baseline
    float descent() const { return descent_; }  // below (positive)
    float lineHeight() const { return ascent_ + descent_ + lineGap_; }
    DistanceEncoding encoding() const { return encoding_; }
    // The atlas, distances in the red channel; sampled linearly, without mipmaps.
    const TexturePtr& texture() const { return texture_; }

    // Width in base pixels of one line of text, kerning included.
    float Measure(std::string_view utf8) const;
    // Calls `quad` for every visible glyph of one line whose pen starts on the baseline at
    // `pen` (base pixels, y down), with the glyph's top-left and its glyph.
    void Layout(std::string_view utf8, glm::vec2 pen,
                const std::function<void(glm::vec2 topLeft, const Glyph& glyph)>& quad) const;

  private:
    // Without a source the atlas keeps its pixels (a bake at run time).
    void SetAtlas(Image atlas, ImageSource source = {});

    std::unordered_map<std::uint32_t, Glyph> glyphs_;
    std::unordered_map<std::uint64_t, float> kerning_;
    TexturePtr texture_;
    float baseSize_ = kBaseSize, ascent_ = 0, descent_ = 0, lineGap_ = 0;
    DistanceEncoding encoding_;
};

// Decodes the next code point of UTF-8 text at `i` (advancing it); bad bytes give U+FFFD.
std::uint32_t NextCodepoint(std::string_view text, std::size_t& i);

}  // namespace engine::render
