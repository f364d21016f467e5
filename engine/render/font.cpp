/*
 * Loads and saves a font baked as an atlas image plus JSON metrics, and turns UTF-8 text into
 * placed glyphs. Default makes one shared font through LoadOrBake, which tries LoadBaked first and
 * bakes from a TrueType file when that fails. Save and LoadBaked share one file layout, so a
 * change to either needs the same change in the other. Measure and Layout walk text alike, through
 * NextCodepoint, Kern and Find, so a measured width matches where Layout leaves the pen.
 */
#include "engine/render/font.h"

#include <algorithm>
#include <cmath>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/assets.h"
#include "engine/core/log.h"
#include "engine/render/image_file.h"

namespace engine::render {

namespace {
// The first code point fills the upper 32 bits, so (a, b) and (b, a) are different pairs. Save
// splits the key back into its halves.
std::uint64_t PairKey(std::uint32_t a, std::uint32_t b) {
    return (std::uint64_t{a} << 32) | b;
}

// A number of the metrics file, or nothing when it is absent, not a number or not finite.
bool Number(const nlohmann::json& doc, std::string_view key, float& out) {
    const auto it = doc.find(key);
    if (it == doc.end() || !it->is_number()) return false;
    out = it->get<float>();
    return std::isfinite(out);
}
}  // namespace

// Needs `i` inside the text. At least one byte is consumed even when it is bad, so loops over a
// string always end.
std::uint32_t NextCodepoint(std::string_view s, std::size_t& i) {
    const auto byte = [&](std::size_t k) { return static_cast<std::uint8_t>(s[k]); };
    const std::uint8_t c = byte(i++);
    if (c < 0x80) return c;
    // The lead byte tells how many continuation bytes follow; a stray continuation byte (0x80 to
    // 0xBF) gives -1.
    int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : -1;
    if (extra < 0) return 0xFFFD;
    // The mask keeps the lead byte's payload: five, four or three bits for one, two or three extra
    // bytes. For C3 A9, 0xC3 & 0x1F is 3, then 3 << 6 | 0x29 gives 0xE9.
    std::uint32_t cp = c & (0x3F >> extra);
    for (int k = 0; k < extra; ++k) {
        // The byte that breaks the sequence is not consumed, so the next call decodes it as a
        // start of its own.
        if (i >= s.size() || (byte(i) & 0xC0) != 0x80) return 0xFFFD;
        cp = (cp << 6) | (byte(i++) & 0x3F);
    }
    return cp;
}

std::vector<std::uint32_t> Font::Charset() {
    std::vector<std::uint32_t> cps;
    for (std::uint32_t c = 32; c < 127; ++c) cps.push_back(c);
    for (std::uint32_t c = 0xA0; c <= 0xFF; ++c) cps.push_back(c);
    // Latin Extended-A (Polish, Turkish, Czech...) and basic Cyrillic, for the translations.
    for (std::uint32_t c = 0x100; c <= 0x17F; ++c) cps.push_back(c);
    for (std::uint32_t c = 0x400; c <= 0x45F; ++c) cps.push_back(c);
    // U+FFFD has to be in the set: Find falls back on its glyph for code points the font lacks.
    for (std::uint32_t c :
         {0x2013u, 0x2014u, 0x2018u, 0x2019u, 0x201Cu, 0x201Du, 0x2022u, 0x2026u, 0x20ACu, 0xFFFDu})
        cps.push_back(c);
    return cps;
}

std::string Font::DefaultTtfPath() {
    const std::string shipped = core::AssetPath("fonts/DejaVuSans-Bold.ttf").string();
    for (const std::string& p :
         {shipped, std::string("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf")}) {
        // With an error code, a path that cannot be checked counts as absent instead of throwing,
        // and the next one is tried.
        std::error_code ec;
        if (std::filesystem::exists(p, ec)) return p;
    }
    // With neither file there, the shipped path is returned anyway, so LoadOrBake's log line names
    // the file that was expected.
    return shipped;
}

void Font::SetAtlas(Image atlas, ImageSource source) {
    texture_ = Texture::FromImage(std::move(atlas), "font", std::move(source));
    texture_->smooth = true;
    texture_->mipmapped = false;
    texture_->redOnly = true;
}

bool Font::Save(const std::filesystem::path& atlasPng, const std::filesystem::path& metricsJson,
                std::string* error) const {
    if (!loaded()) {
        if (error) *error = "no font to save";
        return false;
    }
    const glm::vec2 atlasSize(texture_->width(), texture_->height());
    nlohmann::json glyphs = nlohmann::json::array();
    // Sorted, so that the same bake writes the same bytes.
    std::vector<std::uint32_t> cps;
    for (const auto& [cp, g] : glyphs_) cps.push_back(cp);
    std::sort(cps.begin(), cps.end());
    for (std::uint32_t cp : cps) {
        const Glyph& g = glyphs_.at(cp);
        // Rounded, because a texel position divided by the atlas size and multiplied back can land
        // just below the whole number, and truncation would shift the glyph by one texel.
        const glm::ivec2 at(glm::round(g.uv0 * atlasSize));
        // LoadBaked reads these eight values by position, so their order and number are part of
        // the file format.
        glyphs.push_back({cp, at.x, at.y, g.size.x, g.size.y, g.offset.x, g.offset.y, g.advance});
    }
    std::vector<std::pair<std::uint64_t, float>> pairs(kerning_.begin(), kerning_.end());
    std::sort(pairs.begin(), pairs.end());
    nlohmann::json kerning = nlohmann::json::array();
    for (const auto& [key, k] : pairs) kerning.push_back({key >> 32, key & 0xFFFFFFFFu, k});
    const nlohmann::json doc = {{"baseSize", baseSize_},  {"ascent", ascent_},
                                {"descent", descent_},    {"lineGap", lineGap_},
                                {"edge", encoding_.edge}, {"perPixel", encoding_.perPixel},
                                {"glyphs", glyphs},       {"kerning", kerning}};
    // A failure here is not reported at once; it shows when the files below cannot be written.
    std::error_code ec;
    std::filesystem::create_directories(atlasPng.parent_path(), ec);
    std::filesystem::create_directories(metricsJson.parent_path(), ec);
    if (!WriteGreyPng(atlasPng.string(), texture_->image(), error)) return false;
    std::ofstream out(metricsJson, std::ios::trunc);
    out << doc.dump() << '\n';
    // A failed open ends up here too, as output to an unopened stream leaves it in a failed state.
    if (!out) {
        if (error) *error = "cannot write " + metricsJson.string();
        return false;
    }
    return true;
}

// Everything is read into a local font that replaces this one only at the end, so a failed load
// leaves the current font as it was.
bool Font::LoadBaked(const std::filesystem::path& atlasPng, const std::filesystem::path& metricsJson,
                     std::string* error) {
    const auto fail = [&](const std::string& why) {
        if (error) *error = why;
        return false;
    };
    std::ifstream in(metricsJson);
    if (!in) return fail("cannot read " + metricsJson.string());
    // Parsing without exceptions: malformed JSON comes back as a discarded value, which must be
    // tested before any key is looked up.
    const nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
    Font font;
    if (doc.is_discarded() || !doc.is_object() || !Number(doc, "baseSize", font.baseSize_) ||
        !Number(doc, "ascent", font.ascent_) || !Number(doc, "descent", font.descent_) ||
        !Number(doc, "lineGap", font.lineGap_) || !Number(doc, "edge", font.encoding_.edge) ||
        !Number(doc, "perPixel", font.encoding_.perPixel) || font.baseSize_ <= 0.0f ||
        !doc.contains("glyphs") || !doc["glyphs"].is_array())
        return fail("unreadable font metrics " + metricsJson.string());
    Image atlas;
    std::string imageError;
    if (!ReadImageFile(atlasPng.string(), atlas, &imageError)) return fail(imageError);
    const glm::vec2 atlasSize(atlas.width, atlas.height);
    for (const nlohmann::json& g : doc["glyphs"]) {
        float v[8];
        // `ok` stops the loop at the first bad value and is tested first below, so entries of `v`
        // that were never filled are not read.
        bool ok = g.is_array() && g.size() == 8;
        for (std::size_t k = 0; ok && k < 8; ++k) {
            ok = g[k].is_number();
            if (ok) v[k] = g[k].get<float>();
            ok = ok && std::isfinite(v[k]);
        }
        // Every rectangle must lie inside the atlas: a bad file must not read outside it.
        if (!ok || v[0] < 0 || v[1] < 0 || v[2] < 0 || v[3] < 0 || v[4] < 0 || v[1] + v[3] > atlasSize.x ||
            v[2] + v[4] > atlasSize.y)
            return fail("bad glyph in " + metricsJson.string());
        Glyph glyph;
        // Texels become fractions of the atlas: in one 512 wide, a glyph at x 128 and 32 wide
        // spans u 0.25 to 0.3125.
        glyph.uv0 = glm::vec2(v[1], v[2]) / atlasSize;
        glyph.uv1 = glm::vec2(v[1] + v[3], v[2] + v[4]) / atlasSize;
        glyph.size = {v[3], v[4]};
        glyph.offset = {v[5], v[6]};
        glyph.advance = v[7];
        font.glyphs_[static_cast<std::uint32_t>(v[0])] = glyph;
    }
    if (font.glyphs_.empty()) return fail("no glyphs in " + metricsJson.string());
    // Kerning is optional: without it, or for entries of the wrong shape, the load still succeeds
    // and those pairs get no adjustment.
    if (doc.contains("kerning") && doc["kerning"].is_array())
        for (const nlohmann::json& k : doc["kerning"])
            if (k.is_array() && k.size() == 3 && k[0].is_number_unsigned() && k[1].is_number_unsigned() &&
                k[2].is_number())
                font.kerning_[PairKey(k[0].get<std::uint32_t>(), k[1].get<std::uint32_t>())] =
                    k[2].get<float>();
    // A file read the same way gives the same pixels back should the GPU copy be lost.
    font.SetAtlas(std::move(atlas), [path = atlasPng.string()] {
        Image again;
        if (!ReadImageFile(path, again, nullptr)) again = MissingImage();
        return again;
    });
    *this = std::move(font);
    return true;
}

Font Font::LoadOrBake(const std::filesystem::path& atlasPng, const std::filesystem::path& metricsJson,
                      const std::string& ttfPath) {
    Font font;
    std::string why;
    if (font.LoadBaked(atlasPng, metricsJson, &why)) return font;
    core::Log("[Font] no baked font (" + why + "); baking " + ttfPath + " now");
    std::string error;
    // A failed bake is only logged and the font is returned regardless, so callers have to check
    // loaded().
    if (!font.Bake(ttfPath, &error)) core::Log("[Font] " + error);
    return font;
}

const Font& Font::Default() {
    // Built once, on the first call, and kept until exit; a load that failed then is not tried
    // again.
    static const Font font =
        LoadOrBake(core::AssetPath(kAtlasAsset), core::AssetPath(kMetricsAsset), DefaultTtfPath());
    return font;
}

// The pointer leads into this font's own map: it must not outlive the font or a successful
// LoadBaked on it.
const Glyph* Font::Find(std::uint32_t codepoint) const {
    auto it = glyphs_.find(codepoint);
    if (it != glyphs_.end()) return &it->second;
    it = glyphs_.find(0xFFFD);
    return it == glyphs_.end() ? nullptr : &it->second;
}

float Font::Kern(std::uint32_t a, std::uint32_t b) const {
    const auto it = kerning_.find(PairKey(a, b));
    return it == kerning_.end() ? 0.0f : it->second;
}

float Font::Measure(std::string_view utf8) const {
    float width = 0.0f;
    std::uint32_t previous = 0;
    for (std::size_t i = 0; i < utf8.size();) {
        const std::uint32_t cp = NextCodepoint(utf8, i);
        // Zero means no glyph came before, so the first code point gets no kerning. Advances of 30
        // and 28 with a kerning of -2 measure 56.
        if (previous) width += Kern(previous, cp);
        previous = cp;
        if (const Glyph* g = Find(cp)) width += g->advance;
    }
    return width;
}

void Font::Layout(std::string_view utf8, glm::vec2 pen,
                  const std::function<void(glm::vec2, const Glyph&)>& quad) const {
    std::uint32_t previous = 0;
    for (std::size_t i = 0; i < utf8.size();) {
        const std::uint32_t cp = NextCodepoint(utf8, i);
        // Kerning moves the pen before the quad is placed, so it shifts this glyph and all that
        // follow it.
        if (previous) pen.x += Kern(previous, cp);
        previous = cp;
        const Glyph* g = Find(cp);
        if (!g) continue;
        // A space has no quad to draw, yet its advance below still moves the pen.
        if (g->size.x > 0 && g->size.y > 0) quad(pen + g->offset, *g);
        pen.x += g->advance;
    }
}

}  // namespace engine::render
