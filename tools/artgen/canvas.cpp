/*
 * Draws into an RGBA image of 8 bits per channel, with colours handled as floats whose alpha is
 * not multiplied in. The shape routines work out how much of a pixel they cover and hand it to
 * Blend, which mixes it with what Get reads, and drawing ends in Set. Get and Set do the bounds
 * checks, so shapes may hang over the edge. The free functions above the class supply colours and
 * repeatable noise.
 */
#include "tools/artgen/canvas.h"

namespace tools::artgen {

// Reads the value as 0xRRGGBB and ignores higher bits: 0xFF8000 gives 1, about 0.502 and 0.
Rgba Hex(unsigned rgb, float alpha) {
    return {static_cast<float>((rgb >> 16) & 255) / 255.0f, static_cast<float>((rgb >> 8) & 255) / 255.0f,
            static_cast<float>(rgb & 255) / 255.0f, alpha};
}

// Alpha is mixed as well, and t is not clamped, so values outside 0 to 1 go past the two colours.
Rgba Mix(Rgba a, Rgba b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// Up to 1 the factor darkens by scaling. Above 1 it moves towards white by f - 1, reaching it at
// 2: a channel of 0.4 with f = 1.5 becomes 0.4 + 0.6 * 0.5 = 0.7. Alpha is kept.
Rgba Shade(Rgba c, float f) {
    if (f <= 1.0f) return {c.r * f, c.g * f, c.b * f, c.a};
    const float t = std::min(f - 1.0f, 1.0f);
    return {c.r + (1 - c.r) * t, c.g + (1 - c.g) * t, c.b + (1 - c.b) * t, c.a};
}

// Gives the same value from 0 to 1 for the same input. The arithmetic is unsigned because it
// overflows by design, and wrapping is defined only there; negative coordinates convert the same
// way.
float Hash(int x, int y, int seed) {
    std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u +
                      static_cast<std::uint32_t>(y) * 668265263u +
                      static_cast<std::uint32_t>(seed) * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    // A float holds 24-bit integers exactly, so keeping the low 24 bits loses nothing in the
    // conversion.
    return static_cast<float>(h & 0xFFFFFF) / static_cast<float>(0xFFFFFF);
}

float ValueNoise(float x, float y, int seed) {
    // A plain cast would round towards zero and fold the cells on both sides of 0 together. With
    // floor, -0.5 lies in cell -1 with a fraction of 0.5.
    const int xi = static_cast<int>(std::floor(x)), yi = static_cast<int>(std::floor(y));
    const float fx = x - static_cast<float>(xi), fy = y - static_cast<float>(yi);
    // Eases the fraction so that the slope is zero at cell borders, which hides the grid: 0.25
    // becomes 0.15625.
    const float sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
    const float a = Hash(xi, yi, seed), b = Hash(xi + 1, yi, seed), c = Hash(xi, yi + 1, seed),
                d = Hash(xi + 1, yi + 1, seed);
    return (a + (b - a) * sx) + ((c + (d - c) * sx) - (a + (b - a) * sx)) * sy;
}

Canvas::Canvas(int width, int height) {
    image_.width = width;
    image_.height = height;
    // Widened before multiplying so that a large canvas does not overflow int. Zero bytes make it
    // fully transparent.
    image_.rgba.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 0);
}

void Canvas::Set(int x, int y, Rgba c) {
    if (x < 0 || y < 0 || x >= image_.width || y >= image_.height) return;
    std::uint8_t* p = &image_.rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(image_.width) +
                                    static_cast<std::size_t>(x)) *
                                   4];
    // Clamps first, because casting an out-of-range float is undefined, then rounds to nearest:
    // 0.5 gives 128.
    auto b = [](float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    p[0] = b(c.r);
    p[1] = b(c.g);
    p[2] = b(c.b);
    p[3] = b(c.a);
}

Rgba Canvas::Get(int x, int y) const {
    if (x < 0 || y < 0 || x >= image_.width || y >= image_.height) return {0, 0, 0, 0};
    const std::uint8_t* p =
        &image_.rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(image_.width) +
                      static_cast<std::size_t>(x)) *
                     4];
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

// Puts c over the existing pixel. Half-opaque over half-opaque gives alpha 0.5 + 0.5 * 0.5 = 0.75,
// and the colours are weighted 0.5 and 0.25, then divided by 0.75 to undo the weighting.
void Canvas::Blend(int x, int y, Rgba c) {
    const Rgba d = Get(x, y);
    const float a = c.a + d.a * (1 - c.a);
    // With both pixels fully transparent, the division below would be by zero.
    if (a <= 0.0f) return;
    Set(x, y,
        {(c.r * c.a + d.r * d.a * (1 - c.a)) / a, (c.g * c.a + d.g * d.a * (1 - c.a)) / a,
         (c.b * c.a + d.b * d.a * (1 - c.a)) / a, a});
}

void Canvas::Fill(int x, int y, int w, int h, Rgba c) {
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i) Set(i, j, c);
}

void Canvas::FillBlend(int x, int y, int w, int h, Rgba c) {
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i) Blend(i, j, c);
}

// The corners are written twice, which does no harm with Fill. With FillBlend a translucent frame
// would get darker or denser corners.
void Canvas::Frame(int x, int y, int w, int h, Rgba c) {
    Fill(x, y, w, 1, c);
    Fill(x, y + h - 1, w, 1, c);
    Fill(x, y, 1, h, c);
    Fill(x + w - 1, y, 1, h, c);
}

void Canvas::Disc(float cx, float cy, float radius, Rgba c) {
    for (int y = static_cast<int>(cy - radius - 1); y <= static_cast<int>(cy + radius + 1); ++y)
        for (int x = static_cast<int>(cx - radius - 1); x <= static_cast<int>(cx + radius + 1); ++x) {
            const float d = std::hypot(static_cast<float>(x) + 0.5f - cx, static_cast<float>(y) + 0.5f - cy);
            // Distance is taken from the pixel's centre, and the edge fades over one pixel: with
            // radius 4, a centre 4.2 away is covered by 0.3.
            const float cover = std::clamp(radius - d + 0.5f, 0.0f, 1.0f);
            if (cover > 0) Blend(x, y, {c.r, c.g, c.b, c.a * cover});
        }
}

void Canvas::EraseDisc(float cx, float cy, float radius) {
    for (int y = static_cast<int>(cy - radius - 1); y <= static_cast<int>(cy + radius + 1); ++y)
        for (int x = static_cast<int>(cx - radius - 1); x <= static_cast<int>(cx + radius + 1); ++x) {
            const float d = std::hypot(static_cast<float>(x) + 0.5f - cx, static_cast<float>(y) + 0.5f - cy);
            const float cover = std::clamp(radius - d + 0.5f, 0.0f, 1.0f);
            if (cover <= 0) continue;
            Rgba c = Get(x, y);
            // Only alpha is reduced, by the covered share: 0.8 with a cover of 0.25 becomes 0.6.
            // The colour stays as it was.
            c.a *= 1.0f - cover;
            Set(x, y, c);
        }
}

void Canvas::RoundRect(float x, float y, float w, float h, float r, Rgba c) {
    for (int j = static_cast<int>(y); j < static_cast<int>(std::ceil(y + h)); ++j)
        for (int i = static_cast<int>(x); i < static_cast<int>(std::ceil(x + w)); ++i) {
            const float px = static_cast<float>(i) + 0.5f, py = static_cast<float>(j) + 0.5f;
            // Measures how far the pixel lies outside the inner box left after taking r off each
            // side; subtracting r then gives the distance to the rounded edge. For a 10 by 10 box
            // with r = 2, the corner pixel has 1.5 on both axes, so d is about 0.12 and the cover
            // 0.38. Keep r at or below half the shorter side, or the inner box turns negative.
            const float qx = std::max(std::abs(px - (x + w * 0.5f)) - (w * 0.5f - r), 0.0f);
            const float qy = std::max(std::abs(py - (y + h * 0.5f)) - (h * 0.5f - r), 0.0f);
            const float d = std::hypot(qx, qy) - r;
            const float cover = std::clamp(0.5f - d, 0.0f, 1.0f);
            if (cover > 0) Blend(i, j, {c.r, c.g, c.b, c.a * cover});
        }
}

// Surrounds the rectangle with copies of its nearest edge pixels, so that sampling slightly
// outside it still finds the edge colour. With x = 10, w = 4 and border = 2, column 8 copies
// column 10 and column 15 copies column 13. Both w and h must be at least 1, since clamp needs an
// ordered range.
void Canvas::Extrude(int x, int y, int w, int h, int border) {
    for (int j = y - border; j < y + h + border; ++j)
        for (int i = x - border; i < x + w + border; ++i) {
            // The inside is only read, so the order in which the border is filled does not matter.
            if (i >= x && i < x + w && j >= y && j < y + h) continue;
            Set(i, j, Get(std::clamp(i, x, x + w - 1), std::clamp(j, y, y + h - 1)));
        }
}

}  // namespace tools::artgen
