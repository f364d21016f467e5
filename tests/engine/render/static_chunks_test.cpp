/*
 * Checks that a static mesh cut into chunks holds the same triangles as the builder's uncut mesh,
 * and that culling picks runs covering what a camera sees. Random blocks go in through SetBlocks,
 * which fills two index buckets; Cull then leaves its choice in visibleRuns, each run being a
 * contiguous range of one bucket's indices. The first test compares the buckets with a direct
 * build, and the second replays the runs triangle by triangle against its own clip-space and fog
 * test. SetBlocks has to come before Cull, and the runs are read after each Cull.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <limits>
#include <random>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/frustum.h"
#include "engine/render/static_geometry.h"
#include "tests/support/engine_fixture.h"

namespace {

using namespace engine::render;

using Triangle = std::array<std::uint32_t, 3>;

// A look's position in this list is the index the blocks carry. Only glass goes to bucket 1; the
// lamp shares the stone's bucket but glows.
std::vector<BlockLook> Looks() {
    BlockLook stone;
    BlockLook glass;
    glass.bucket = 1;
    glass.opaque = false;
    BlockLook lamp;
    lamp.glow = 0.8f;
    return {stone, glass, lamp};
}

// Blocks scattered over many cells, some touching (hidden faces), some wide, some glowing.
std::vector<StaticBlock> Scattered(std::uint32_t seed) {
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> x(-70, 70), y(-12, 24), size(1, 4), look(0, 2);
    std::vector<StaticBlock> blocks;
    for (int i = 0; i < 600; ++i) {
        const glm::vec3 at(x(rng), y(rng), x(rng));
        // Corners and sizes are whole numbers, so neighbours can meet exactly face to face. The
        // height is 1 unless i is a multiple of 7, when it is 1 to 4.
        const glm::vec3 extent(size(rng), i % 7 ? 1 : size(rng), size(rng));
        blocks.push_back({at, at + extent, look(rng)});
    }
    return blocks;
}

// Ignores only the order of the triangles: the corners inside each triple stay as they are, so a
// flipped winding or a repeated triangle still makes two meshes differ.
std::vector<Triangle> SortedTriangles(const MeshData& mesh) {
    std::vector<Triangle> out;
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3)
        out.push_back({mesh.indices[i], mesh.indices[i + 1], mesh.indices[i + 2]});
    std::sort(out.begin(), out.end());
    return out;
}

class StaticChunksTest : public testing_support::EngineTest {
  protected:
    StaticGeometry* Course(const std::vector<StaticBlock>& blocks) {
        auto* g = world().CreateObject("course")->AddBehaviour<StaticGeometry>();
        // One material per bucket, so the alpha-blended one at index 1 goes with the glass.
        g->materials = {std::make_shared<Material>(), std::make_shared<Material>()};
        g->materials[1]->blend = BlendMode::Alpha;
        g->SetBlocks(blocks, Looks());
        return g;
    }
};

TEST_F(StaticChunksTest, ChunksKeepEveryFaceOnce) {
    const auto blocks = Scattered(3);
    const auto merged = StaticGeometryBuilder::Build(blocks, Looks(), 2);
    StaticGeometry* g = Course(blocks);
    EXPECT_GT(g->chunks().chunkCount(), 40u);
    ASSERT_EQ(g->result().buckets.size(), 2u);
    for (std::size_t b = 0; b < 2; ++b) {
        SCOPED_TRACE(b);
        EXPECT_EQ(g->result().buckets[b].vertices.size(), merged.buckets[b].vertices.size());
        EXPECT_EQ(SortedTriangles(g->result().buckets[b]), SortedTriangles(merged.buckets[b]));
    }
    // See-through faces blend in the order drawn: theirs stays the course's.
    EXPECT_EQ(g->result().buckets[1].indices, merged.buckets[1].indices);
    // Without this the sorted comparison could pass on a mesh that was never regrouped.
    EXPECT_NE(g->result().buckets[0].indices, merged.buckets[0].indices);
    // Everything in view, two draws allowed: one run over the whole of each bucket.
    g->Cull(Frustum::FromViewProjection(glm::mat4(0.0f)), glm::vec3(0.0f), std::numeric_limits<float>::max(),
            2);
    ASSERT_EQ(g->visibleRuns().size(), 2u);
    for (const StaticChunks::Run& run : g->visibleRuns()) {
        EXPECT_EQ(run.first, 0u);
        EXPECT_EQ(run.count, g->result().buckets[run.bucket].indices.size());
    }
}

// From random places and directions, under several draw limits: every triangle with a corner in
// the view (and short of the full fog, unless it glows) is drawn, none twice, and the
// limit holds; and a good share of the course is left out.
TEST_F(StaticChunksTest, EveryTriangleInViewIsDrawnOnce) {
    StaticGeometry* g = Course(Scattered(11));
    auto* o = world().CreateObject("cam");
    auto* cam = o->AddBehaviour<Camera>();
    std::mt19937 rng(5);
    std::uniform_real_distribution<float> at(-60.0f, 60.0f), turn(-1.0f, 1.0f);
    const float fogFull = 45.0f;
    std::size_t drawn = 0, total = 0;
    for (int view = 0; view < 40; ++view) {
        o->transform().SetPosition({at(rng), at(rng) * 0.2f, at(rng)});
        o->transform().LookAt(o->transform().position() + glm::vec3(turn(rng), turn(rng) * 0.5f, turn(rng)));
        const glm::mat4 viewProjection = cam->Projection(16.0f / 9.0f) * cam->View();
        const glm::vec3 eye = o->transform().position();
        // Two allows one run per bucket. As a run is contiguous, a tight limit makes it take in
        // unseen triangles that lie between seen ones.
        for (const std::size_t maxDraws : {std::size_t{2}, std::size_t{5}, std::size_t{1000}}) {
            SCOPED_TRACE(testing::Message() << "view " << view << ", " << maxDraws << " draws");
            g->Cull(Frustum::FromViewProjection(viewProjection), eye, fogFull, maxDraws);
            const auto& runs = g->visibleRuns();
            EXPECT_LE(runs.size(), maxDraws);
            // The opaque runs first, nearest first; the see-through bucket's after them, in its order.
            bool seeThrough = false;
            for (std::size_t i = 0; i < runs.size(); ++i) {
                const bool clear = runs[i].bucket == 1;
                ASSERT_TRUE(clear || !seeThrough) << "an opaque run after a see-through one";
                // See-through runs must rise by first index, which keeps the blending order;
                // opaque ones go by distance, where ties are allowed. The first see-through run
                // after an opaque one has nothing to be compared with.
                if (i > 0 && clear && runs[i - 1].bucket == 1) {
                    ASSERT_GT(runs[i].first, runs[i - 1].first);
                } else if (i > 0 && !clear) {
                    ASSERT_GE(runs[i].nearest, runs[i - 1].nearest);
                }
                seeThrough = seeThrough || clear;
            }
            for (std::size_t b = 0; b < 2; ++b) {
                const MeshData& mesh = g->result().buckets[b];
                // One counter per triangle: a run with first 6 and count 9 marks triangles 2, 3
                // and 4.
                std::vector<std::uint8_t> times(mesh.indices.size() / 3, 0);
                for (const StaticChunks::Run& run : runs) {
                    if (run.bucket != b) continue;
                    ASSERT_EQ(run.first % 3, 0u);
                    ASSERT_LE(run.first + run.count, mesh.indices.size());
                    for (std::size_t t = run.first / 3; t < (run.first + run.count) / 3; ++t) ++times[t];
                }
                for (std::size_t t = 0; t < times.size(); ++t) {
                    ASSERT_LE(times[t], 1) << "triangle " << t << " drawn twice";
                    bool mustDraw = false;
                    for (int k = 0; k < 3; ++k) {
                        const Vertex& v = mesh.vertices[mesh.indices[t * 3 + static_cast<std::size_t>(k)]];
                        const glm::vec4 clip = viewProjection * glm::vec4(v.position, 1.0f);
                        // A corner is in view when x, y and z all lie within -w to w; a negative w
                        // fails, since no absolute value is below zero. A triangle that crosses
                        // the view with all its corners outside is not demanded.
                        const bool inView = std::abs(clip.x) <= clip.w && std::abs(clip.y) <= clip.w &&
                                            std::abs(clip.z) <= clip.w;
                        mustDraw = mustDraw ||
                                   (inView && (v.extra[0] > 0 || glm::distance(v.position, eye) <= fogFull));
                    }
                    // The demand goes one way: triangles out of view may be drawn too, so culling
                    // can be coarser than this test.
                    if (mustDraw) {
                        ASSERT_EQ(times[t], 1) << "triangle " << t << " in view is not drawn";
                    }
                    // Only the loosest limit counts towards the share left out, as the tight ones
                    // draw extra triangles to save runs.
                    if (maxDraws == 1000) {
                        drawn += times[t];
                        ++total;
                    }
                }
            }
        }
    }
    EXPECT_LT(drawn, total / 2) << "culling leaves out too little";
}

}  // namespace
