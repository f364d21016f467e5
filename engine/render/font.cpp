#include "engine/render/font.h"

#include <fstream>
#include <iterator>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wold-style-cast"
#pragma GCC diagnostic ignored "-Wcast-align"
#pragma GCC diagnostic ignored "-Wshadow"
#pragma GCC diagnostic ignored "-Wimplicit-fallthrough"
#pragma GCC diagnostic ignored "-Wsign-compare"
#include <stb_truetype.h>
#pragma GCC diagnostic pop

#include "engine/core/assets.h"
#include "engine/core/log.h"

namespace engine::render {

namespace {
constexpr std::uint32_t kFirst = 32;
constexpr int kCount = 224;  // 32 .. 255
constexpr int kAtlas = 1024;
}  // namespace

std::uint32_t NextCodepoint(std::string_view s, std::size_t& i) {
    const auto byte = [&](std::size_t k) { return static_cast<std::uint8_t>(s[k]); };
    const std::uint8_t c = byte(i++);
    if (c < 0x80) return c;
    int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : -1;
    if (extra < 0) return 0xFFFD;
    std::uint32_t cp = c & (0x3F >> extra);
    for (int k = 0; k < extra; ++k) {
        if (i >= s.size() || (byte(i) & 0xC0) != 0x80) return 0xFFFD;
        cp = (cp << 6) | (byte(i++) & 0x3F);
    }
    return cp;
}

bool Font::Load(const std::string& ttfPath, float bakedPixels, std::string* error) {
    std::ifstream in(ttfPath, std::ios::binary);
    std::vector<unsigned char> ttf((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (ttf.empty()) {
        if (error) *error = "cannot read font " + ttfPath;
        return false;
    }
    stbtt_fontinfo info;
    if (!stbtt_InitFont(&info, ttf.data(), stbtt_GetFontOffsetForIndex(ttf.data(), 0))) {
        if (error) *error = "not a TrueType font: " + ttfPath;
        return false;
    }
    std::vector<unsigned char> alpha(static_cast<std::size_t>(kAtlas) * kAtlas);
    std::vector<stbtt_bakedchar> chars(kCount);
    const int rows = stbtt_BakeFontBitmap(ttf.data(), 0, bakedPixels, alpha.data(), kAtlas, kAtlas,
                                          static_cast<int>(kFirst), kCount, chars.data());
    if (rows == 0) {
        if (error) *error = "font does not fit its atlas: " + ttfPath;
        return false;
    }
    const float scale = stbtt_ScaleForPixelHeight(&info, bakedPixels);
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&info, &ascent, &descent, &gap);
    ascent_ = static_cast<float>(ascent) * scale;
    line_ = static_cast<float>(ascent - descent + gap) * scale;
    baked_ = bakedPixels;
    glyphs_.resize(kCount);
    for (int k = 0; k < kCount; ++k) {
        const stbtt_bakedchar& b = chars[static_cast<std::size_t>(k)];
        Glyph& g = glyphs_[static_cast<std::size_t>(k)];
        g.uv = {static_cast<float>(b.x0) / kAtlas, static_cast<float>(b.y0) / kAtlas, static_cast<float>(b.x1) / kAtlas,
                static_cast<float>(b.y1) / kAtlas};
        g.offset = {b.xoff, b.yoff};
        g.size = {static_cast<float>(b.x1 - b.x0), static_cast<float>(b.y1 - b.y0)};
        g.advance = b.xadvance;
    }
    Image image;
    image.width = image.height = kAtlas;
    image.rgba.resize(alpha.size() * 4);
    for (std::size_t p = 0; p < alpha.size(); ++p) {
        image.rgba[p * 4 + 0] = image.rgba[p * 4 + 1] = image.rgba[p * 4 + 2] = 255;
        image.rgba[p * 4 + 3] = alpha[p];
    }
    texture_ = Texture::FromImage(std::move(image), "font");
    texture_->smooth = true;
    return true;
}

Font& Font::Default() {
    static Font font = [] {
        Font f;
        std::string error;
        const std::string shipped = core::AssetPath("fonts/DejaVuSans-Bold.ttf").string();
        if (!f.Load(shipped, 64.0f, &error) &&
            !f.Load("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", 64.0f, nullptr))
            core::Log("[Font] " + error);
        return f;
    }();
    return font;
}

const Glyph* Font::Find(std::uint32_t cp) const {
    if (cp < kFirst || cp >= kFirst + glyphs_.size()) return glyphs_.empty() ? nullptr : &glyphs_['?' - kFirst];
    return &glyphs_[cp - kFirst];
}

float Font::Measure(std::string_view utf8, float pixelSize) const {
    if (!loaded()) return 0.0f;
    const float k = pixelSize / line_;
    float w = 0.0f;
    for (std::size_t i = 0; i < utf8.size();)
        if (const Glyph* g = Find(NextCodepoint(utf8, i))) w += g->advance * k;
    return w;
}

void Font::Layout(std::string_view utf8, float pixelSize, glm::vec2 origin,
                  const std::function<void(glm::vec2, glm::vec2, const glm::vec4&)>& quad) const {
    if (!loaded()) return;
    const float k = pixelSize / line_;
    glm::vec2 pen = origin + glm::vec2(0.0f, ascent_ * k);
    for (std::size_t i = 0; i < utf8.size();) {
        const Glyph* g = Find(NextCodepoint(utf8, i));
        if (!g) continue;
        if (g->size.x > 0 && g->size.y > 0) quad(pen + g->offset * k, g->size * k, g->uv);
        pen.x += g->advance * k;
    }
}

}  // namespace engine::render
