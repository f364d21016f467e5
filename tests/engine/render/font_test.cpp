// The one font: what a bake covers, that the files the build writes read back as the same
// font, that bad or missing files fall back to a bake, and that interface and world texts
// lay out the same letters from it.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/core/assets.h"
#include "engine/core/log.h"
#include "engine/render/billboard.h"
#include "engine/render/font.h"
#include "engine/render/world_text_drawer.h"
#include "engine/scene/object.h"
#include "engine/ui/text.h"
#include "engine/ui/text_layout.h"
#include "tests/support/engine_fixture.h"

namespace {

using engine::render::Font;
using engine::render::Glyph;

// One bake for the whole file: it is the slow part.
const Font& Baked() {
    static const Font font = [] {
        Font f;
        std::string error;
        EXPECT_TRUE(f.Bake(Font::DefaultTtfPath(), &error)) << error;
        return f;
    }();
    return font;
}

TEST(Font, CoversLatin1AndTheInterfaceSymbols) {
    const Font& font = Baked();
    ASSERT_TRUE(font.loaded());
    const Glyph* unknown = font.Find(0x4E2D);  // a CJK letter the font lacks
    ASSERT_NE(unknown, nullptr);
    EXPECT_EQ(unknown, font.Find(0xFFFD));
    for (std::uint32_t cp :
         {std::uint32_t{'A'}, 0xE9u, 0xC7u, 0xDFu, 0xFFu, 0xA9u, 0xD7u, 0x2026u, 0x20ACu, 0x2022u}) {
        const Glyph* g = font.Find(cp);
        ASSERT_NE(g, nullptr) << cp;
        EXPECT_NE(g, unknown) << "U+" << std::hex << cp << " falls back to the unknown glyph";
        EXPECT_GT(g->size.x, 0.0f) << cp;
        EXPECT_GT(g->advance, 0.0f) << cp;
    }
    // Letters sit inside the line and pairs are kerned.
    EXPECT_GT(font.ascent(), 0.6f * font.baseSize());
    EXPECT_LT(font.Measure("AV"), font.Find('A')->advance + font.Find('V')->advance);
    EXPECT_GT(font.encoding().edge, font.encoding().perPixel * Font::kPadding * 0.9f);
}

TEST(Font, SavedFilesReadBackAsTheSameFont) {
    testing_support::TempDir dir;
    const Font& font = Baked();
    std::string error;
    ASSERT_TRUE(font.Save(dir.path() / "a.png", dir.path() / "a.json", &error)) << error;
    Font loaded;
    ASSERT_TRUE(loaded.LoadBaked(dir.path() / "a.png", dir.path() / "a.json", &error)) << error;
    EXPECT_FLOAT_EQ(loaded.lineHeight(), font.lineHeight());
    EXPECT_FLOAT_EQ(loaded.encoding().edge, font.encoding().edge);
    EXPECT_EQ(loaded.texture()->width(), font.texture()->width());
    EXPECT_EQ(loaded.texture()->height(), font.texture()->height());
    const auto& a = loaded.texture()->image().rgba;
    const auto& b = font.texture()->image().rgba;
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); i += 4) ASSERT_EQ(a[i], b[i]) << "atlas byte " << i / 4;
    for (std::uint32_t cp : Font::Charset()) {
        const Glyph* x = loaded.Find(cp);
        const Glyph* y = font.Find(cp);
        ASSERT_TRUE(x && y);
        EXPECT_EQ(x->uv0, y->uv0);
        EXPECT_EQ(x->uv1, y->uv1);
        EXPECT_EQ(x->offset, y->offset);
        EXPECT_FLOAT_EQ(x->advance, y->advance);
    }
    EXPECT_FLOAT_EQ(loaded.Measure("AVATAR Wave, Café!"), font.Measure("AVATAR Wave, Café!"));
    // The build's files are this bake: the baker and the game agree.
    Font shipped;
    ASSERT_TRUE(shipped.LoadBaked(engine::core::AssetPath(Font::kAtlasAsset),
                                  engine::core::AssetPath(Font::kMetricsAsset), &error))
        << error;
    EXPECT_FLOAT_EQ(shipped.Measure("AVATAR Wave, Café!"), font.Measure("AVATAR Wave, Café!"));
}

TEST(Font, BadOrMissingFilesFallBackToABake) {
    testing_support::TempDir dir;
    std::string error;
    ASSERT_TRUE(Baked().Save(dir.path() / "a.png", dir.path() / "a.json", &error)) << error;
    struct Case {
        const char* name;
        std::string json;  // empty: no metrics file
    };
    const std::string glyphOutside =
        R"({"baseSize":48,"ascent":38,"descent":10,"lineGap":0,"edge":0.7,"perPixel":0.1,)"
        R"("glyphs":[[65,1000,10,60,60,0,-40,30]],"kerning":[]})";
    const std::vector<Case> cases = {
        {"missing", ""},
        {"not json", "{ nope"},
        {"no glyphs",
         R"({"baseSize":48,"ascent":38,"descent":10,"lineGap":0,"edge":0.7,"perPixel":0.1,"glyphs":[]})"},
        {"glyph outside the atlas", glyphOutside},
        {"a number as text",
         R"({"baseSize":"48","ascent":38,"descent":10,"lineGap":0,"edge":0.7,"perPixel":0.1,"glyphs":[]})"},
    };
    for (const Case& c : cases) {
        const auto json = dir.path() / (std::string(c.name) + ".json");
        if (!c.json.empty()) std::ofstream(json) << c.json;
        Font font;
        error.clear();
        EXPECT_FALSE(font.LoadBaked(dir.path() / "a.png", json, &error)) << c.name;
        EXPECT_FALSE(error.empty()) << c.name;
        EXPECT_FALSE(font.loaded()) << c.name;

        std::vector<std::string> lines;
        const auto previous = engine::core::SetLogSink([&](std::string_view l) { lines.emplace_back(l); });
        const Font fallback = Font::LoadOrBake(dir.path() / "a.png", json, Font::DefaultTtfPath());
        engine::core::SetLogSink(previous);
        EXPECT_TRUE(fallback.loaded()) << c.name;
        ASSERT_EQ(lines.size(), 1u) << c.name;
        EXPECT_NE(lines[0].find("baking"), std::string::npos) << lines[0];
    }
    // The atlas missing while the metrics are fine.
    Font font;
    EXPECT_FALSE(font.LoadBaked(dir.path() / "none.png", dir.path() / "a.json", &error));
}

class FontTextTest : public testing_support::EngineTest {};

// The interface and the world draw the same letters, accents included, from the one atlas.
TEST_F(FontTextTest, InterfaceAndWorldTextLayTheSameGlyphs) {
    const Font& font = Font::Default();
    ASSERT_TRUE(font.loaded());
    engine::scene::World::BuildScope scope(world());
    auto* o = world().CreateObject("sign");
    o->transform().SetPosition({0, 2, 0});
    auto* sign = o->AddBehaviour<engine::render::WorldText>();
    sign->text = "Café";
    sign->height = 2.0f;
    sign->color = {1, 1, 1, 1};
    sign->outlineColor = {0, 0, 0, 1};
    engine::render::MeshData mesh;
    engine::render::AppendWorldText(mesh, font, *sign, {1, 0, 0}, {0, 1, 0});
    ASSERT_EQ(mesh.vertices.size(), 16u);  // four letters, one quad each
    // Centred on the object, a line `height` tall at most, both colours carried.
    glm::vec3 lo(1e9f), hi(-1e9f);
    for (const auto& v : mesh.vertices) {
        lo = glm::min(lo, v.position);
        hi = glm::max(hi, v.position);
        EXPECT_EQ(v.color[0], 255);
        EXPECT_EQ(v.extra[0], 0);
        EXPECT_EQ(v.extra[3], 255);
    }
    EXPECT_NEAR((lo.x + hi.x) * 0.5f, 0.0f, 0.2f);
    EXPECT_NEAR(hi.x - lo.x, font.Measure("Café") * 2.0f / font.lineHeight(), 0.5f);
    EXPECT_LT(hi.y - lo.y, 2.0f);
    EXPECT_GT(hi.y, 2.0f);
    EXPECT_LT(lo.y, 2.0f);

    auto* label = world().CreateObject("label")->AddBehaviour<engine::ui::Text>();
    label->text = "Café";
    label->fontSize = 48.0f;
    const auto layout = engine::ui::LayoutText(*label, {{0, 0}, {400, 100}}, font);
    ASSERT_EQ(layout.glyphs.size(), 4u);
    // The fourth letter of each is the atlas's é, not the unknown glyph.
    const Glyph* e = font.Find(0xE9);
    EXPECT_EQ(layout.glyphs[3].uv0, e->uv0);
    EXPECT_EQ(mesh.vertices[12 + 3].uv, e->uv0);
}

}  // namespace
