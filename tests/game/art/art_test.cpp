/*
 * Checks the generated art and the model data that is laid over it. The generator is run twice and
 * its files compared byte for byte, while the other tests read the atlases from the asset folder.
 * Mean colours over rectangles tell whether skins differ and block tiles are painted, and the
 * alpha channel tells whether interface sprites are. The models are checked for part order, box
 * sizes and the part names that must be found in them.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include <nlohmann/json.hpp>

#include "engine/core/assets.h"
#include "engine/render/image_file.h"
#include "game/art/atlas_layout.h"
#include "game/art/block_catalog.h"
#include "game/art/character_layout.h"
#include "game/art/model_catalog.h"
#include "tests/support/engine_fixture.h"

namespace {

using game::art::SkinAtlas;

// A failed read is reported with the reader's error text, but does not stop the calling test,
// because a function that returns a value cannot use the ASSERT macros. The image is returned in
// either case.
engine::render::Image Load(const char* relative) {
    engine::render::Image image;
    std::string error;
    EXPECT_TRUE(engine::render::ReadImageFile(engine::core::AssetPath(relative).string(), image, &error))
        << error;
    return image;
}

// Averages red, green and blue on the 0 to 255 scale; alpha is ignored. The rectangle is x, y,
// width, height, so rect.z and rect.w are sizes, not a far corner. It must lie inside the image
// and must not be empty, since the sum is divided by its area. A 16 by 16 tile divides by 256.
glm::vec3 MeanOf(const engine::render::Image& image, glm::ivec4 rect) {
    glm::dvec3 sum(0.0);
    for (int y = rect.y; y < rect.y + rect.w; ++y)
        for (int x = rect.x; x < rect.x + rect.z; ++x) {
            // Pixels are stored row by row with four bytes each. In an image 64 wide, pixel (3, 2)
            // is number 131 and starts at byte 524.
            const std::uint8_t* p = &image.rgba[static_cast<std::size_t>(y * image.width + x) * 4];
            sum += glm::dvec3(p[0], p[1], p[2]);
        }
    return glm::vec3(sum / static_cast<double>(rect.z * rect.w));
}

TEST(Art, GeneratorIsDeterministic) {
    testing_support::TempDir a, b;
    const std::string tool = ZARN_ARTGEN;
    ASSERT_EQ(std::system((tool + " " + a.path().string()).c_str()), 0);
    ASSERT_EQ(std::system((tool + " " + b.path().string()).c_str()), 0);
    for (const char* file : {game::art::kBlocksAtlas, game::art::kItemsAtlas, game::art::kSkinsAtlas,
                             game::art::kUiAtlas, game::art::kUiIndex}) {
        std::ifstream fa(a.path() / file, std::ios::binary), fb(b.path() / file, std::ios::binary);
        const std::string da((std::istreambuf_iterator<char>(fa)), {}),
            db((std::istreambuf_iterator<char>(fb)), {});
        // A file that is missing from both folders reads as two equal empty strings, so equality
        // alone would let it pass.
        EXPECT_FALSE(da.empty()) << file;
        EXPECT_EQ(da, db) << file;
    }
}

// Skins must tell apart at a glance: the front of the head and of the body, seen small,
// differ in colour between any two skins.
TEST(Art, SkinsDifferAtAGlance) {
    const auto skins = Load(game::art::kSkinsAtlas);
    ASSERT_EQ(skins.width, SkinAtlas::kWidth);
    ASSERT_EQ(skins.height, SkinAtlas::kHeight);
    const int front = static_cast<int>(engine::render::BoxFace::PosZ);
    // Per skin: the mean colours of the head, body and legs from the front.
    std::vector<std::array<glm::vec3, 3>> looks;
    for (int id = 0; id < game::art::kSkinCount; ++id) {
        const glm::ivec2 o = SkinAtlas::Origin(id);
        std::array<glm::vec3, 3> look{};
        int k = 0;
        for (const char* part : {"Head", "Body", "LegL"}) {
            // FaceRect is relative to one skin's own area of the atlas, so the skin's origin is
            // added before sampling.
            glm::ivec4 r = game::art::CharacterUnwrap(part).FaceRect(front);
            r.x += o.x;
            r.y += o.y;
            look[static_cast<std::size_t>(k++)] = MeanOf(skins, r);
        }
        looks.push_back(look);
    }
    // Starting j at i + 1 compares each pair once and keeps a skin from being compared with
    // itself.
    for (int i = 0; i < game::art::kSkinCount; ++i)
        for (int j = i + 1; j < game::art::kSkinCount; ++j) {
            float d = 0.0f;
            // The three colour distances are added, so skins may share one part if the others
            // differ enough. Distances of 30, 25 and 10 give 65 and pass; three times 20 gives
            // exactly 60 and fails.
            for (std::size_t k = 0; k < 3; ++k) d += glm::length(looks[i][k] - looks[j][k]);
            EXPECT_GT(d, 60.0f) << "skins " << i << " and " << j << " look alike";
        }
}

TEST(Art, EveryTileIsPaintedAndModelsAreWellFormed) {
    const auto blocks = Load(game::art::kBlocksAtlas);
    for (const auto& info : game::art::Blocks())
        for (auto tile : {info.top, info.side, info.bottom}) {
            const glm::ivec2 o = game::art::TileAtlas::Origin(static_cast<int>(tile));
            const glm::vec3 mean = MeanOf(blocks, {o.x, o.y, 16, 16});
            // Fails for a tile whose pixels are all black, which is also how an area of zero bytes
            // reads.
            EXPECT_GT(mean.x + mean.y + mean.z, 0.0f) << info.name;
        }
    EXPECT_GE(game::art::kBlockMaterialCount, 20);
    EXPECT_EQ(game::art::BlockLooks().size(), static_cast<std::size_t>(game::art::kBlockMaterialCount));
    for (const auto& entry : game::art::AllModels()) {
        ASSERT_TRUE(entry.model) << entry.name;
        const auto& parts = entry.model->parts;
        EXPECT_FALSE(parts.empty()) << entry.name;
        for (std::size_t i = 0; i < parts.size(); ++i) {
            // For the first part this demands a negative parent, so it must be a root. Later parts
            // may name only an earlier one, which lets a single pass in order place a parent
            // before its children.
            EXPECT_LT(parts[i].parent, static_cast<int>(i))
                << entry.name << "/" << parts[i].name;  // parents first
            // The box must have a positive size on all three axes; a flat one with min equal to
            // max on an axis fails.
            EXPECT_TRUE(glm::all(glm::lessThan(parts[i].min, parts[i].max)))
                << entry.name << "/" << parts[i].name;
        }
    }
    const auto character = game::art::models::Character();
    for (const char* part : {"Head", "Body", "ArmL", "ArmR", "LegL", "LegR"})
        EXPECT_GE(character->Find(part), 0) << part;
    EXPECT_GE(game::art::models::Dragon()->Find("GunTip"), 0);
    EXPECT_GE(game::art::models::Dragon()->Find("WingL"), 0);
}

TEST(Art, EveryInterfaceSpriteIsOnItsSheetAndPainted) {
    const auto sheet = Load(game::art::kUiAtlas);
    std::ifstream in(engine::core::AssetPath(game::art::kUiIndex));
    // With the last argument false a parse error gives a discarded value instead of an exception.
    // An index file that cannot be opened ends up there too.
    const auto index = nlohmann::json::parse(in, nullptr, false);
    ASSERT_FALSE(index.is_discarded());
    EXPECT_EQ(index["width"], sheet.width);
    EXPECT_EQ(index["height"], sheet.height);
    for (const char* needed :
         {"button_green", "panel", "heart_full", "heart_empty", "coin", "lock", "icon_settings", "icon_close",
          "mode_day", "mode_night", "icon_sun", "icon_moon", "logo", "touch_key", "touch_jump"})
        EXPECT_TRUE(index["sprites"].contains(needed)) << needed;
    for (const auto& [name, s] : index["sprites"].items()) {
        const int x = s["x"], y = s["y"], w = s["w"], h = s["h"];
        // Asserted before the pixel loop, which would otherwise read past a row or past the end of
        // the sheet.
        ASSERT_LE(x + w, sheet.width) << name;
        ASSERT_LE(y + h, sheet.height) << name;
        int painted = 0;
        for (int j = y; j < y + h; ++j)
            for (int i = x; i < x + w; ++i)
                painted += sheet.rgba[static_cast<std::size_t>(j * sheet.width + i) * 4 + 3] > 0;
        // Counts pixels with alpha above zero and wants more than a tenth of the area. The
        // division is whole: a 16 by 16 sprite gives 25, so it needs at least 26 such pixels.
        EXPECT_GT(painted, w * h / 10) << name;
    }
}

}  // namespace
