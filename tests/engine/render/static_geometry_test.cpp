#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/platform/engine.h"
#include "engine/render/static_geometry.h"
#include "tests/support/engine_fixture.h"

namespace {

using engine::render::BlockLook;
using engine::render::StaticBlock;
using engine::render::StaticGeometryBuilder;

constexpr int kStone = 0, kGlass = 1, kWater = 2;

std::vector<BlockLook> Looks() {
    BlockLook stone;
    stone.faceUv.fill({0.0f, 0.5f, 0.5f, 0.0f});
    stone.faceUv[static_cast<int>(engine::render::BoxFace::PosY)] = {0.5f, 0.5f, 1.0f, 0.0f};  // its own top
    BlockLook glass;
    glass.bucket = 1;
    glass.opaque = false;
    BlockLook water = glass;
    return {stone, glass, water};
}

StaticBlock Unit(glm::vec3 at, int look) {
    return {at, at + glm::vec3(1.0f), look};
}

struct Case {
    std::string name;
    std::vector<StaticBlock> blocks;
    std::size_t kept, culled;
    std::size_t opaqueTriangles, clearTriangles;
};

TEST(StaticGeometry, CullsExactlyTheHiddenFaces) {
    std::vector<StaticBlock> cube;
    for (int x = 0; x < 2; ++x)
        for (int y = 0; y < 2; ++y)
            for (int z = 0; z < 2; ++z) cube.push_back(Unit({x, y, z}, kStone));
    const std::vector<Case> cases = {
        {"single block", {Unit({0, 0, 0}, kStone)}, 6, 0, 12, 0},
        {"two touching", {Unit({0, 0, 0}, kStone), Unit({1, 0, 0}, kStone)}, 10, 2, 20, 0},
        {"2x2x2 cube", cube, 24, 24, 48, 0},
        {"gap between", {Unit({0, 0, 0}, kStone), Unit({1.5f, 0, 0}, kStone)}, 12, 0, 24, 0},
        {"diagonal neighbours", {Unit({0, 0, 0}, kStone), Unit({1, 1, 0}, kStone)}, 12, 0, 24, 0},
        // Stone shows through glass; the glass face pressed on stone is hidden.
        {"stone beside glass", {Unit({0, 0, 0}, kStone), Unit({1, 0, 0}, kGlass)}, 11, 1, 12, 10},
        {"glass beside glass", {Unit({0, 0, 0}, kGlass), Unit({0, 0, 1}, kGlass)}, 10, 2, 0, 20},
        {"glass beside water", {Unit({0, 0, 0}, kGlass), Unit({0, 1, 0}, kWater)}, 12, 0, 0, 24},
        // A block on a 3x1x3 slab: its bottom is hidden, the slab's top only partly covered.
        // The slab's faces tile once per unit: 9 + 9 quads top and bottom, 3 per side.
        {"block on a slab", {{{0, 0, 0}, {3, 1, 3}, kStone}, Unit({1, 1, 1}, kStone)}, 11, 1, 70, 0},
        // Authored positions a hair off the grid still meet.
        {"float noise", {Unit({0, 0, 0}, kStone), Unit({1.0000004f, 0.0000003f, 0}, kStone)}, 10, 2, 20, 0},
        {"out of range look", {Unit({0, 0, 0}, 99)}, 6, 0, 12, 0},
        // Beyond the world's reach: left out, not drawn wrong.
        {"out of the world", {Unit({0, 0, 0}, kStone), Unit({4e9f, 0, 0}, kStone)}, 6, 0, 12, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto result = StaticGeometryBuilder::Build(c.blocks, Looks(), 2);
        ASSERT_EQ(result.buckets.size(), 2u);
        EXPECT_EQ(result.facesKept, c.kept);
        EXPECT_EQ(result.facesCulled, c.culled);
        EXPECT_EQ(result.buckets[0].triangleCount(), c.opaqueTriangles);
        EXPECT_EQ(result.buckets[1].triangleCount(), c.clearTriangles);
    }
}

TEST(StaticGeometry, FacesFaceOutwardWithTheirTiles) {
    const auto result = StaticGeometryBuilder::Build({Unit({2, 0, 0}, kStone)}, Looks(), 1);
    const auto& mesh = result.buckets[0];
    ASSERT_EQ(mesh.vertices.size(), 24u);
    const glm::vec3 centre(2.5f, 0.5f, 0.5f);
    for (std::size_t q = 0; q < 6; ++q) {
        const auto& v = mesh.vertices[q * 4];
        // Every corner of a face lies on the side its normal points to.
        EXPECT_GT(glm::dot(v.position - centre, v.normal), 0.49f);
        const bool top = v.normal.y > 0.5f;
        for (std::size_t k = 0; k < 4; ++k) {
            const glm::vec2 uv = mesh.vertices[q * 4 + k].uv;
            // The top tile is the right half of the atlas, the side tile the left half.
            EXPECT_TRUE(top ? uv.x >= 0.5f : uv.x <= 0.5f) << "face " << q;
        }
        // Triangles wind one way for every face: (b - a) x (c - a) against the normal.
        const auto& a = mesh.vertices[q * 4].position;
        const auto& b = mesh.vertices[q * 4 + 1].position;
        const auto& c = mesh.vertices[q * 4 + 2].position;
        EXPECT_LT(glm::dot(glm::cross(b - a, c - a), v.normal), 0.0f);
    }
}

}  // namespace

namespace {

TEST(StaticGeometry, GroundBelowFindsTheHighestTopUnderAPoint) {
    engine::platform::Engine engine;
    engine.world().RegisterScene("S", [](engine::scene::World&) {});
    engine.world().LoadSceneNow("S");
    auto* g = engine.world().CreateObject("course")->AddBehaviour<engine::render::StaticGeometry>();
    g->SetBlocks(
        {Unit({0, 0, 0}, kStone), Unit({0, 3, 0}, kStone), {{-100, -5, -100}, {100, -4, 100}, kStone}},
        Looks());
    const std::pair<glm::vec3, std::optional<float>> cases[] = {
        {{0.5f, 10.0f, 0.5f}, 4.0f},           // above the upper block
        {{0.5f, 2.5f, 0.5f}, 1.0f},            // between the two: the lower one
        {{0.5f, 1.0f, 0.5f}, 1.0f},            // standing on it
        {{5.5f, 2.0f, 5.5f}, -4.0f},           // only the wide floor
        {{500.0f, 2.0f, 0.0f}, std::nullopt},  // over the void
        {{0.5f, -4.5f, 0.5f}, std::nullopt},   // below everything
    };
    for (const auto& [point, expected] : cases) {
        const auto got = g->GroundBelow(point);
        EXPECT_EQ(got.has_value(), expected.has_value()) << point.x << "," << point.y;
        if (got && expected) {
            EXPECT_FLOAT_EQ(*got, *expected);
        }
    }
}

}  // namespace
