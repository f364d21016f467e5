#pragma once
#include <cmath>
#include <string>

#include "tools/artgen/canvas.h"

namespace tools::artgen {

Canvas PaintBlocks();
Canvas PaintItems();
Canvas PaintSkins();
// The interface sheet and its index (JSON: sprite name -> x, y, w, h and 9-slice border);
// an empty index when the sprites overflow the sheet.
Canvas PaintUi(std::string& indexJson);
// The 256x256 launcher and desktop icon.
Canvas PaintIcon();

// A 16x16 tile being painted at an origin of a tile atlas.
struct Tile {
    Canvas& canvas;
    int ox, oy;
    static constexpr int N = 16;
    void P(int x, int y, Rgba c) const {
        if (x >= 0 && y >= 0 && x < N && y < N) canvas.Set(ox + x, oy + y, c);
    }
    void B(int x, int y, Rgba c) const {
        if (x >= 0 && y >= 0 && x < N && y < N) canvas.Blend(ox + x, oy + y, c);
    }
    Rgba G(int x, int y) const { return canvas.Get(ox + x, oy + y); }
    // Fills with `base`, each texel lightened or darkened by up to `amount` of noise.
    void Noisy(Rgba base, float amount, int seed) const;
};

// Which of the 8 rows of a wave a texel lies on (0 the crest, 1 just under it): two waves a
// tile, rising and falling once across it, so tiles join without a seam.
inline int WaveRow(int x, int y) {
    const int lift = static_cast<int>(std::lround(std::sin(static_cast<float>(x) * 0.3927f) * 1.5f));
    return ((y + lift) % 8 + 8) % 8;
}

}  // namespace tools::artgen
