#pragma once
#include "engine/render/image_file.h"

namespace engine::render {

// The next smaller mipmap level of `image`: half the size (at least 1), each pixel the mean
// of the 2x2 it covers, each pair of a row rounded first, then the two rows (a side of one
// pixel stays one; an odd side leaves its last row or column out). Made on the CPU because
// a software GL driver builds a shader for every texture it makes mipmaps for, tens of
// milliseconds each; the rounding is the one its linear filter gives, so the pictures do
// not change.
Image HalfSize(const Image& image);

// How many levels below the first a texture of this size gets when it is held to at most
// `maxLevel` of them: as far as the larger side can be halved.
int MipLevelsBelow(int width, int height, int maxLevel);

}  // namespace engine::render
