// What stays on the CPU once on the GPU: a texture that can make its pixels again lets them go
// once uploaded, makes them again when they are asked for or when the GPU copy is lost, and one
// that cannot keeps them; a course's merged meshes go after their upload and are built again
// from the blocks when the context is lost.
#include <gtest/gtest.h>

#include "engine/core/assets.h"
#include "engine/platform/engine.h"
#include "engine/platform/shell.h"
#include "engine/render/static_geometry.h"
#include "engine/render/texture.h"

namespace {

using namespace engine::render;

Image Stripes() {
    Image image;
    image.width = 4;
    image.height = 2;
    for (int i = 0; i < 8; ++i) image.rgba.insert(image.rgba.end(), {std::uint8_t(i * 30), 7, 9, 255});
    return image;
}

class TextureTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::platform::Shell::Options options;
        options.headless = true;
        options.needGl = true;
        options.width = options.height = 16;
        std::string error;
        ASSERT_TRUE(shell_.Init(options, &error)) << error;
    }
    engine::platform::Shell shell_;
};

TEST_F(TextureTest, PixelsLeaveTheCpuOnlyWhenTheyCanBeMadeAgain) {
    int made = 0;
    auto kept = Texture::FromImage(Stripes(), "kept");
    auto freed = Texture::FromImage(Stripes(), "freed", [&made] {
        ++made;
        return Stripes();
    });
    auto red = Texture::FromImage(Stripes(), "red", [] { return Stripes(); });
    red->redOnly = true;
    for (const auto& t : {kept, freed, red}) EXPECT_NE(t->Bind(), 0u) << t->name();
    EXPECT_EQ(gl::GetError(), static_cast<GLenum>(GL_NO_ERROR));
    EXPECT_TRUE(kept->holdsPixels());
    EXPECT_FALSE(freed->holdsPixels());
    EXPECT_FALSE(red->holdsPixels());
    EXPECT_EQ(made, 0);
    EXPECT_EQ(freed->width(), 4);
    EXPECT_EQ(freed->height(), 2);

    // The context goes away: the next draw uploads what the source makes, then lets it go.
    Texture::ReleaseAllGpu();
    EXPECT_NE(freed->Bind(), 0u);
    EXPECT_EQ(gl::GetError(), static_cast<GLenum>(GL_NO_ERROR));
    EXPECT_EQ(made, 1);
    EXPECT_FALSE(freed->holdsPixels());
    // Asked for, the pixels come back as they were.
    EXPECT_EQ(freed->image().rgba, Stripes().rgba);
    EXPECT_EQ(made, 2);
    EXPECT_EQ(kept->image().rgba, Stripes().rgba);
}

TEST_F(TextureTest, AnAssetReadsItsFileAgainWhenItsPixelsAreAskedFor) {
    const std::string name = "textures/blocks.png";
    Image file;
    ASSERT_TRUE(ReadImageFile(engine::core::AssetPath(name).string(), file, nullptr));
    auto texture = Texture::Load(name);
    EXPECT_EQ(Texture::Load(name), texture);
    texture->Bind();
    EXPECT_FALSE(texture->holdsPixels());
    EXPECT_EQ(texture->width(), file.width);
    EXPECT_EQ(texture->image().rgba, file.rgba);
}

TEST_F(TextureTest, MergedCourseMeshesLeaveTheCpuOnceUploadedAndComeBackWhole) {
    engine::platform::Engine engine;
    engine.world().RegisterScene("S", [](engine::scene::World&) {});
    engine.world().LoadSceneNow("S");
    auto* g = engine.world().CreateObject("course")->AddBehaviour<StaticGeometry>();
    g->materials = {nullptr, nullptr};
    std::vector<BlockLook> looks(2);
    looks[1].bucket = 1;
    // Two touching blocks (their shared faces go), one of the other look, one far away.
    g->SetBlocks({{{0, 0, 0}, {1, 1, 1}, 0},
                  {{1, 0, 0}, {2, 1, 1}, 0},
                  {{5, 0, 0}, {6, 2, 1}, 1},
                  {{2e6f, 0, 0}, {2e6f + 1, 1, 1}, 0}},
                 looks);
    const StaticGeometryBuilder::Result built = g->result();
    ASSERT_EQ(built.buckets.size(), 2u);
    const std::vector<std::size_t> expected{built.buckets[0].triangleCount(),
                                            built.buckets[1].triangleCount()};
    EXPECT_GT(expected[1], 0u);

    const auto triangles = [&] {
        std::vector<std::size_t> counts;
        for (const auto& b : g->GpuBuckets()) counts.push_back(b.mesh->triangleCount());
        return counts;
    };
    EXPECT_EQ(triangles(), expected);
    EXPECT_FALSE(g->holdsMeshes());
    for (const MeshData& m : g->result().buckets) EXPECT_EQ(m.vertices.capacity(), 0u);
    EXPECT_EQ(g->result().facesKept, built.facesKept);

    Mesh::ReleaseAllGpu();
    EXPECT_EQ(triangles(), expected);
    EXPECT_EQ(gl::GetError(), static_cast<GLenum>(GL_NO_ERROR));
    EXPECT_FALSE(g->holdsMeshes());
}

}  // namespace
