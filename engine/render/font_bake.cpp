// Baking the font's distance atlas from a TrueType file: what the build's tools/fontbake runs,
// and the game's fallback when the baked files are missing.
#include <algorithm>
#include <fstream>
#include <iterator>

#include "engine/render/font.h"
#include "engine/render/truetype.h"

namespace engine::render {

// Everything is built in a local Font that replaces this one in the last step, so a failed bake
// leaves the current font as it was.
bool Font::Bake(const std::string& ttfPath, std::string* error) {
    std::ifstream in(ttfPath, std::ios::binary);
    // A file that can't be opened gives an empty vector. stbtt_fontinfo points into these bytes
    // instead of copying them, so they must live until the last stbtt call below.
    const std::vector<unsigned char> ttf((std::istreambuf_iterator<char>(in)),
                                         std::istreambuf_iterator<char>());
    stbtt_fontinfo info;
    if (ttf.empty()) {
        if (error) *error = "cannot read font " + ttfPath;
        return false;
    }
    if (!stbtt_InitFont(&info, ttf.data(), stbtt_GetFontOffsetForIndex(ttf.data(), 0))) {
        if (error) *error = "not a TrueType font: " + ttfPath;
        return false;
    }
    Font font;
    const float scale = stbtt_ScaleForPixelHeight(&info, kBaseSize);
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&info, &ascent, &descent, &gap);
    font.baseSize_ = kBaseSize;
    font.ascent_ = static_cast<float>(ascent) * scale;
    // TrueType counts the descent as negative below the baseline; the flipped sign lets
    // lineHeight() add it.
    font.descent_ = static_cast<float>(-descent) * scale;
    font.lineGap_ = static_cast<float>(gap) * scale;
    // The edge is 180/255, about 0.71, and one pixel is 30/255, about 0.12. The value falls to 0
    // at 180/30 = 6 pixels outside the edge, which is just the padding.
    font.encoding_ = {static_cast<float>(kOnEdge) / 255.0f, kPixelDistScale / 255.0f};

    // Every glyph's distance field, then packed on shelves into one atlas.
    struct Baked {
        std::uint32_t cp;
        int index, w, h, xoff, yoff;
        unsigned char* pixels;
        float advance;
    };
    std::vector<Baked> baked;
    for (std::uint32_t cp : Charset()) {
        const int g = stbtt_FindGlyphIndex(&info, static_cast<int>(cp));
        if (g == 0 && cp != 0xFFFD) continue;
        int adv = 0, lsb = 0;
        stbtt_GetGlyphHMetrics(&info, g, &adv, &lsb);
        Baked b{cp, g, 0, 0, 0, 0, nullptr, static_cast<float>(adv) * scale};
        // A glyph without an outline, such as a space, gives null and leaves the measures at zero,
        // so it keeps only its advance.
        b.pixels = stbtt_GetGlyphSDF(&info, scale, g, kPadding, kOnEdge, kPixelDistScale, &b.w, &b.h, &b.xoff,
                                     &b.yoff);
        baked.push_back(b);
    }
    constexpr int kWidth = 1024;
    int x = 1, y = 1, shelf = 0;
    std::vector<glm::ivec2> at(baked.size());
    for (std::size_t i = 0; i < baked.size(); ++i) {
        // A glyph that doesn't fit starts a new shelf below the tallest one of this shelf. The
        // one-pixel gaps keep linear sampling from reaching a neighbour.
        if (x + baked[i].w + 1 > kWidth) {
            x = 1;
            y += shelf + 1;
            shelf = 0;
        }
        at[i] = {x, y};
        x += baked[i].w + 1;
        shelf = std::max(shelf, baked[i].h);
    }
    Image atlas;
    atlas.width = kWidth;
    // Rounds the height up to a multiple of 4: with y = 1 and a shelf of 60, 62 rows are needed
    // and 64 are made.
    atlas.height = (y + shelf + 1 + 3) / 4 * 4;
    atlas.rgba.assign(static_cast<std::size_t>(atlas.width) * static_cast<std::size_t>(atlas.height) * 4, 0);
    for (std::size_t p = 3; p < atlas.rgba.size(); p += 4) atlas.rgba[p] = 255;
    const glm::vec2 size(atlas.width, atlas.height);
    for (std::size_t i = 0; i < baked.size(); ++i) {
        const Baked& b = baked[i];
        for (int row = 0; row < b.h; ++row)
            for (int col = 0; col < b.w; ++col) {
                const std::size_t dst =
                    (static_cast<std::size_t>(at[i].y + row) * static_cast<std::size_t>(kWidth) +
                     static_cast<std::size_t>(at[i].x + col)) *
                    4;
                atlas.rgba[dst] = b.pixels[row * b.w + col];
            }
        Glyph glyph;
        glyph.advance = b.advance;
        if (b.pixels) {
            glyph.uv0 = glm::vec2(at[i]) / size;
            glyph.uv1 = glm::vec2(at[i] + glm::ivec2(b.w, b.h)) / size;
            glyph.offset = {static_cast<float>(b.xoff), static_cast<float>(b.yoff)};
            glyph.size = {static_cast<float>(b.w), static_cast<float>(b.h)};
            stbtt_FreeSDF(b.pixels, nullptr);
        }
        font.glyphs_[b.cp] = glyph;
    }
    for (const Baked& a : baked)
        for (const Baked& b : baked) {
            const int k = stbtt_GetGlyphKernAdvance(&info, a.index, b.index);
            // The left code point fills the high 32 bits and the right one the low, so "AV" and
            // "VA" have separate entries. Pairs without kerning aren't stored.
            if (k != 0) font.kerning_[(std::uint64_t{a.cp} << 32) | b.cp] = static_cast<float>(k) * scale;
        }
    font.SetAtlas(std::move(atlas));
    *this = std::move(font);
    return true;
}

}  // namespace engine::render
