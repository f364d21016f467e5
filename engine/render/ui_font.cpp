/*
 * Turns a TrueType file into one distance-field atlas with glyph measures and a kerning table.
 * Load does the work in order: vertical metrics, baking each character, packing the bitmaps on
 * shelves, copying them into the atlas, then kerning. Find and Kern are plain lookups in what it
 * stored, in pixels at the base size, so text of another size scales the results. Before a
 * successful Load, Find gives null and Kern gives 0.
 */
#include "engine/render/ui_font.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/core/assets.h"

// NOTE: compiled private to this file (STBTT_STATIC) so another user of stb_truetype in the
// engine cannot clash with these symbols.
#define STBTT_STATIC
#define STB_TRUETYPE_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wold-style-cast"
#pragma GCC diagnostic ignored "-Wcast-align"
#pragma GCC diagnostic ignored "-Wshadow"
#pragma GCC diagnostic ignored "-Wimplicit-fallthrough"
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wsign-compare"
#include <stb_truetype.h>
#pragma GCC diagnostic pop

namespace engine::render {

namespace {
// Printable ASCII and the few symbols interface texts use. The game's texts are English; every
// glyph more costs start-up time (the bake is about 1 ms per glyph on a desktop core).
std::vector<std::uint32_t> Charset() {
    std::vector<std::uint32_t> cps;
    for (std::uint32_t c = 32; c < 127; ++c) cps.push_back(c);
    // The last one, 0xFFFD, is the replacement character that Find falls back to.
    for (std::uint32_t c : {0xA9u, 0xB0u, 0xD7u, 0x2022u, 0x2026u, 0x2013u, 0x2014u, 0x2019u, 0x201Cu, 0x201Du,
                            0x20ACu, 0xFFFDu})
        cps.push_back(c);
    return cps;
}
}  // namespace

std::string UiFont::DefaultPath() {
    const std::string shipped = core::AssetPath("fonts/DejaVuSans-Bold.ttf").string();
    for (const std::string& p : {shipped, std::string("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf")}) {
        // The error_code overload does not throw; a path that cannot be checked counts as absent.
        std::error_code ec;
        if (std::filesystem::exists(p, ec)) return p;
    }
    // With neither file there, the shipped path is returned anyway, so Load's error names it.
    return shipped;
}

bool UiFont::Load(const std::string& ttfPath, std::string* error) {
    std::ifstream in(ttfPath, std::ios::binary);
    if (!in) {
        if (error) *error = "cannot read font " + ttfPath;
        return false;
    }
    ttf_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    stbtt_fontinfo info;
    // The empty test comes first because the offset lookup reads the header bytes. info keeps
    // pointing into ttf_, which must stay unchanged while it is used.
    if (ttf_.empty() || !stbtt_InitFont(&info, ttf_.data(), stbtt_GetFontOffsetForIndex(ttf_.data(), 0))) {
        if (error) *error = "not a TrueType font: " + ttfPath;
        return false;
    }
    // The scale makes ascent plus descent 48 pixels: with 1900 and -500 font units it is 48 / 2400
    // = 0.02, giving 38 above and 10 below the baseline.
    const float scale = stbtt_ScaleForPixelHeight(&info, kBaseSize);
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&info, &ascent, &descent, &gap);
    ascent_ = static_cast<float>(ascent) * scale;
    descent_ = static_cast<float>(-descent) * scale;
    lineGap_ = static_cast<float>(gap) * scale;

    // Bake every glyph's distance field, then pack them on shelves into one atlas.
    struct Baked {
        std::uint32_t cp;
        int w, h, xoff, yoff;
        unsigned char* pixels;
        float advance;
    };
    std::vector<Baked> baked;
    const std::vector<std::uint32_t> charset = Charset();
    for (std::uint32_t cp : charset) {
        const int g = stbtt_FindGlyphIndex(&info, static_cast<int>(cp));
        // Glyph 0 means the font lacks the character; skipping it lets Find fall back. 0xFFFD is
        // kept even then, with the font's own missing-glyph shape, so the fallback exists.
        if (g == 0 && cp != 0xFFFD) continue;
        int adv = 0, lsb = 0;
        stbtt_GetGlyphHMetrics(&info, g, &adv, &lsb);
        Baked b{cp, 0, 0, 0, 0, nullptr, static_cast<float>(adv) * scale};
        // A byte is 180 on the edge and changes by 30 per pixel: 210 one pixel inside, 150 one
        // outside, 0 at 6 outside, which is just the padding. A glyph without an outline, such as
        // the space, gives null and leaves the sizes 0.
        b.pixels = stbtt_GetGlyphSDF(&info, scale, g, kPadding, kOnEdge, kPixelDistScale, &b.w, &b.h, &b.xoff, &b.yoff);
        baked.push_back(b);
    }
    const int width = 1024;
    int x = 1, y = 1, shelf = 0;
    std::vector<glm::ivec2> at(baked.size());
    for (std::size_t i = 0; i < baked.size(); ++i) {
        // A glyph that would cross the right edge starts a new shelf below the tallest one of the
        // current shelf. With widths of 500, x goes 1, 502, 1003, and the third glyph wraps. The
        // spare pixel keeps neighbours apart when sampled.
        if (x + baked[i].w + 1 > width) {
            x = 1;
            y += shelf + 1;
            shelf = 0;
        }
        at[i] = {x, y};
        x += baked[i].w + 1;
        shelf = std::max(shelf, baked[i].h);
    }
    // Doubles until the last shelf fits: y=150 with a shelf of 60 needs 211 rows, so 64 grows to
    // 256.
    int height = 64;
    while (height < y + shelf + 1) height *= 2;
    atlas_.width = width;
    atlas_.height = height;
    atlas_.rgba.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 0);
    for (std::size_t i = 0; i < baked.size(); ++i) {
        const Baked& b = baked[i];
        for (int row = 0; row < b.h; ++row)
            for (int col = 0; col < b.w; ++col) {
                const std::size_t dst =
                    (static_cast<std::size_t>(at[i].y + row) * static_cast<std::size_t>(width) +
                     static_cast<std::size_t>(at[i].x + col)) * 4;
                atlas_.rgba[dst] = b.pixels[row * b.w + col];
                atlas_.rgba[dst + 3] = 255;
            }
        UiGlyph glyph;
        glyph.advance = b.advance;
        // A glyph without pixels keeps an empty quad but still has its advance, so a space moves
        // the pen.
        if (b.pixels) {
            glyph.uv0 = glm::vec2(at[i]) / glm::vec2(width, height);
            glyph.uv1 = glm::vec2(at[i] + glm::ivec2(b.w, b.h)) / glm::vec2(width, height);
            glyph.offset = {static_cast<float>(b.xoff), static_cast<float>(b.yoff)};
            glyph.size = {static_cast<float>(b.w), static_cast<float>(b.h)};
            stbtt_FreeSDF(b.pixels, nullptr);
        }
        glyphs_[b.cp] = glyph;
    }
    for (std::uint32_t a : charset)
        for (std::uint32_t b : charset) {
            if (a > 127 || b > 127) continue;  // pairs of letters are what kerning is for
            const int k = stbtt_GetCodepointKernAdvance(&info, static_cast<int>(a), static_cast<int>(b));
            // The left letter fills the high 32 bits, so "AV" and "VA" are separate entries. Zero
            // pairs are left out, as Kern returns 0 for what it does not find.
            if (k != 0) kerning_[(std::uint64_t{a} << 32) | b] = static_cast<float>(k) * scale;
        }
    return true;
}

// The pointer leads into the font's own map, so it must not outlive the font.
const UiGlyph* UiFont::Find(std::uint32_t codepoint) const {
    auto it = glyphs_.find(codepoint);
    if (it != glyphs_.end()) return &it->second;
    it = glyphs_.find(0xFFFD);
    return it == glyphs_.end() ? nullptr : &it->second;
}

float UiFont::Kern(std::uint32_t a, std::uint32_t b) const {
    auto it = kerning_.find((std::uint64_t{a} << 32) | b);
    return it == kerning_.end() ? 0.0f : it->second;
}

}  // namespace engine::render
