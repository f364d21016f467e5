// The desktop and launcher icon: a rounded tile of evening sky, two floating grass blocks and
// a blocky runner in mid-leap between them. Flat shapes with soft edges, readable at 48 px.
#include "tools/artgen/painters.h"

namespace tools::artgen {

namespace {

// An isometric-looking block: a lit top, a front and a shaded side.
void FloatingBlock(Canvas& c, float x, float y, float size) {
    const float top = size * 0.28f;
    c.RoundRect(x, y + top, size, size * 0.62f, size * 0.06f, Hex(0x7a5230));  // dirt face
    c.RoundRect(x + size * 0.62f, y + top, size * 0.38f, size * 0.62f, size * 0.06f, Hex(0x5c3c22));
    c.RoundRect(x, y, size, top * 1.35f, size * 0.08f, Hex(0x5fbf45));  // grass top
    c.RoundRect(x + size * 0.05f, y + size * 0.04f, size * 0.9f, top * 0.45f, size * 0.05f, Hex(0x8ee06a));
}

// The runner, leaning forward, arms and legs spread: squares only, like the game's models.
void Runner(Canvas& c, float x, float y, float s) {
    const Rgba shirt = Hex(0x2f7fd8), skin = Hex(0xf0c090), legs = Hex(0x2b2f6b), hair = Hex(0x4a2c17);
    c.RoundRect(x - s * 0.55f, y + s * 0.55f, s * 0.5f, s * 0.22f, s * 0.05f, shirt);   // back arm
    c.RoundRect(x + s * 0.45f, y - s * 0.05f, s * 0.55f, s * 0.22f, s * 0.05f, shirt);  // front arm
    c.RoundRect(x - s * 0.05f, y, s * 0.6f, s * 0.95f, s * 0.06f, shirt);               // body
    c.RoundRect(x - s * 0.6f, y + s * 0.95f, s * 0.7f, s * 0.26f, s * 0.05f, legs);     // back leg
    c.RoundRect(x + s * 0.3f, y + s * 0.85f, s * 0.26f, s * 0.7f, s * 0.05f, legs);     // front leg
    c.RoundRect(x - s * 0.02f, y - s * 0.72f, s * 0.7f, s * 0.7f, s * 0.08f, skin);     // head
    c.RoundRect(x - s * 0.02f, y - s * 0.72f, s * 0.7f, s * 0.2f, s * 0.06f, hair);
    c.Disc(x + s * 0.48f, y - s * 0.4f, s * 0.06f, Hex(0x1d1d1d));  // eye
}

}  // namespace

Canvas PaintIcon() {
    constexpr int kSize = 256;
    Canvas c(kSize, kSize);
    // Sky: a vertical blend from dusk orange to deep blue inside a rounded tile.
    Canvas sky(kSize, kSize);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x)
            sky.Set(x, y, Mix(Hex(0x27407a), Hex(0xf29b4a), y / float(kSize - 1)));
    c.RoundRect(4, 4, kSize - 8, kSize - 8, 44, Hex(0xffffff));
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            Rgba mask = c.Get(x, y);
            Rgba s = sky.Get(x, y);
            s.a = mask.a;
            c.Set(x, y, s);
        }
    c.Disc(188, 70, 26, Hex(0xfff1c9, 0.95f));  // the low sun
    FloatingBlock(c, 22, 168, 78);
    FloatingBlock(c, 160, 132, 70);
    // Motion marks behind the runner.
    for (int i = 0; i < 3; ++i) c.RoundRect(52 - i * 6.0f, 92 + i * 16.0f, 34, 5, 2.5f, Hex(0xffffff, 0.55f));
    Runner(c, 112, 92, 42);
    return c;
}

}  // namespace tools::artgen
