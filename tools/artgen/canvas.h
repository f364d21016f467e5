#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/render/image_file.h"

namespace tools::artgen {

// An 8-bit colour with the small arithmetic painting needs.
struct Rgba {
    float r = 0, g = 0, b = 0, a = 1;  // 0..1
};
Rgba Hex(unsigned rgb, float alpha = 1.0f);
Rgba Mix(Rgba a, Rgba b, float t);
Rgba Shade(Rgba c, float factor);  // darker below 1, lighter above

// Deterministic value noise: the same picture on every run and machine.
float Hash(int x, int y, int seed);
float ValueNoise(float x, float y, int seed);

// A picture being painted, stored as an engine Image.
class Canvas {
  public:
    Canvas(int width, int height);
    int width() const { return image_.width; }
    int height() const { return image_.height; }
    const engine::render::Image& image() const { return image_; }

    void Set(int x, int y, Rgba c);    // replaces
    void Blend(int x, int y, Rgba c);  // alpha over
    Rgba Get(int x, int y) const;
    void Fill(int x, int y, int w, int h, Rgba c);
    void FillBlend(int x, int y, int w, int h, Rgba c);
    void Frame(int x, int y, int w, int h, Rgba c);  // 1-texel outline
    // Filled disc / rounded rectangle with soft (anti-aliased) edges, for interface sprites.
    void Disc(float cx, float cy, float radius, Rgba c);
    void RoundRect(float x, float y, float w, float h, float radius, Rgba c);
    // Cuts a soft-edged round hole (alpha to zero).
    void EraseDisc(float cx, float cy, float radius);
    // Repeats the 1-texel edge of [x, y, w, h] outward by `border` texels.
    void Extrude(int x, int y, int w, int h, int border);

  private:
    engine::render::Image image_;
};

}  // namespace tools::artgen
