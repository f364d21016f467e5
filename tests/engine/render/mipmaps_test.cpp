// Mipmap levels made on the CPU: the size of each level, how many a texture gets, and the
// rounding of the 2x2 mean (pairs in a row first), which is what keeps pictures the same as
// the driver's own mipmaps.
#include <gtest/gtest.h>

#include "engine/render/mipmaps.h"

namespace {

using engine::render::HalfSize;
using engine::render::Image;
using engine::render::MipLevelsBelow;

// A picture whose four channels all hold `values`, row by row.
Image Grey(int width, int height, std::vector<int> values) {
    Image image;
    image.width = width;
    image.height = height;
    for (int v : values)
        for (int c = 0; c < 4; ++c) image.rgba.push_back(static_cast<std::uint8_t>(v));
    return image;
}

std::vector<int> Red(const Image& image) {
    std::vector<int> out;
    for (std::size_t i = 0; i < image.rgba.size(); i += 4) out.push_back(image.rgba[i]);
    return out;
}

TEST(MipmapsTest, EachPixelIsTheRoundedMeanOfTheRowPairs) {
    struct Case {
        const char* what;
        int width, height;
        std::vector<int> pixels;
        int halfWidth, halfHeight;
        std::vector<int> expected;
    };
    const Case cases[] = {
        {"flat", 2, 2, {200, 200, 200, 200}, 1, 1, {200}},
        // Rows first: (0+1) rounds up to 1, (0+3) to 2, then (1+2) up to 2; a plain mean is 1.
        {"rows rounded first", 2, 2, {0, 1, 0, 3}, 1, 1, {2}},
        {"extremes", 2, 2, {0, 255, 255, 0}, 1, 1, {128}},
        {"a row of four", 4, 1, {10, 20, 30, 41}, 2, 1, {15, 36}},
        // An odd side leaves its last column out; a single row stays a row.
        {"odd width", 3, 2, {0, 2, 100, 4, 6, 100}, 1, 1, {3}},
        {"one pixel", 1, 1, {77}, 1, 1, {77}},
    };
    for (const Case& c : cases) {
        const Image half = HalfSize(Grey(c.width, c.height, c.pixels));
        EXPECT_EQ(half.width, c.halfWidth) << c.what;
        EXPECT_EQ(half.height, c.halfHeight) << c.what;
        EXPECT_EQ(Red(half), c.expected) << c.what;
    }
}

TEST(MipmapsTest, ChannelsStaySeparate) {
    Image image;
    image.width = image.height = 2;
    for (int i = 0; i < 4; ++i) image.rgba.insert(image.rgba.end(), {255, 0, std::uint8_t(i * 10), 128});
    const Image half = HalfSize(image);
    EXPECT_EQ(half.rgba, (std::vector<std::uint8_t>{255, 0, 15, 128}));
}

TEST(MipmapsTest, LevelsGoAsFarAsTheLargerSideHalvesUpToTheLimit) {
    EXPECT_EQ(MipLevelsBelow(1, 1, 3), 0);
    EXPECT_EQ(MipLevelsBelow(2, 1, 3), 1);
    EXPECT_EQ(MipLevelsBelow(4, 4, 3), 2);
    EXPECT_EQ(MipLevelsBelow(160, 160, 3), 3);
    EXPECT_EQ(MipLevelsBelow(1, 512, 3), 3);
    EXPECT_EQ(MipLevelsBelow(512, 512, 0), 0);
}

}  // namespace
