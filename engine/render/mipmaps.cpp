/*
 * Shrinks an RGBA image by one mipmap level on the CPU and counts how many such steps a texture
 * can take, both halving sides with integer division.
 */
#include "engine/render/mipmaps.h"

#include <algorithm>
#include <cstddef>

namespace engine::render {

Image HalfSize(const Image& image) {
    Image half;
    half.width = std::max(1, image.width / 2);
    half.height = std::max(1, image.height / 2);
    half.rgba.resize(static_cast<std::size_t>(half.width) * static_cast<std::size_t>(half.height) * 4);
    const auto at = [&image](int x, int y, int channel) -> int {
        // Clamping matters for a side of one pixel, where 2 * x + 1 is past the edge and the same
        // pixel is read twice.
        x = std::min(x, image.width - 1);
        y = std::min(y, image.height - 1);
        return image.rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) +
                           static_cast<std::size_t>(x)) *
                              4 +
                          static_cast<std::size_t>(channel)];
    };
    std::uint8_t* out = half.rgba.data();
    for (int y = 0; y < half.height; ++y)
        for (int x = 0; x < half.width; ++x)
            for (int c = 0; c < 4; ++c) {
                // The + 1 rounds halves up: 0 and 1 above 0 and 0 give 1 and 0, then 1, where a
                // plain mean gives 0.
                const int top = (at(2 * x, 2 * y, c) + at(2 * x + 1, 2 * y, c) + 1) >> 1;
                const int bottom = (at(2 * x, 2 * y + 1, c) + at(2 * x + 1, 2 * y + 1, c) + 1) >> 1;
                *out++ = static_cast<std::uint8_t>((top + bottom + 1) >> 1);
            }
    return half;
}

int MipLevelsBelow(int width, int height, int maxLevel) {
    int levels = 0;
    // A 5 x 3 texture goes 5, 2, 1 and yields 2, unless maxLevel is lower.
    for (int side = std::max(width, height); side > 1 && levels < maxLevel; side /= 2) ++levels;
    return levels;
}

}  // namespace engine::render
