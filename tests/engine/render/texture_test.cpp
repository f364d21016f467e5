// Pixels on the CPU: a texture that can make its pixels again lets them go once they are on
// the GPU, makes them again when they are asked for or when the GPU copy is lost, and one that
// cannot keeps them.
#include <gtest/gtest.h>

#include "engine/core/assets.h"
#include "engine/platform/shell.h"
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

}  // namespace
