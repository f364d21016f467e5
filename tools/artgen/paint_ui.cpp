// The interface sheet: buttons and panels (drawn as 9-slices), hearts, coins, locks, stars
// and white icons that the interface tints. Shapes are anti-aliased so they stay smooth
// when scaled on a phone screen.
#include <cmath>
#include <string>
#include <vector>

#include <functional>

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

#include "tools/artgen/painters.h"

namespace tools::artgen {

namespace {

// Sprites wrap to a new row at this width, so changing it moves nearly all of them. Width and
// height are also written to the index beside the rectangles.
constexpr int kSheet = 512;  // width
constexpr int kSheetHeight = 2048;
constexpr float kPi = 3.14159265f;

// Draws in a sprite's own coordinates and adds the origin on the way to the canvas. It knows no
// size and does not clip: a shape that goes past its rectangle lands in the gap or on a neighbour.
// It holds a reference, so the canvas must outlive it.
struct Pen {
    Canvas& c;
    float ox, oy;  // sprite origin
    // Polygon fill with 4x4 supersampling.
    void Poly(const std::vector<glm::vec2>& pts, Rgba col) const {
        // The bounding box limits the work. It is widened by one texel because the cast rounds
        // toward zero: a minimum of -0.5 becomes 0, and the extra step brings back column -1. An
        // empty list leaves the box inside out, so nothing is drawn.
        float minx = 1e9f, miny = 1e9f, maxx = -1e9f, maxy = -1e9f;
        for (auto p : pts) {
            minx = std::min(minx, p.x), miny = std::min(miny, p.y);
            maxx = std::max(maxx, p.x), maxy = std::max(maxy, p.y);
        }
        for (int y = static_cast<int>(miny) - 1; y <= static_cast<int>(maxy) + 1; ++y)
            for (int x = static_cast<int>(minx) - 1; x <= static_cast<int>(maxx) + 1; ++x) {
                int inside = 0;
                for (int sy = 0; sy < 4; ++sy)
                    for (int sx = 0; sx < 4; ++sx) {
                        // Samples sit at the centres of a 4x4 grid, at 0.125, 0.375, 0.625 and
                        // 0.875 of the texel.
                        const float px = static_cast<float>(x) + (static_cast<float>(sx) + 0.5f) / 4.0f;
                        const float py = static_cast<float>(y) + (static_cast<float>(sy) + 0.5f) / 4.0f;
                        bool in = false;
                        // Even-odd test: each edge crossed to the right of the sample flips `in`.
                        // Index j trails i and starts at the last point, which closes the outline.
                        // Level edges fail the first comparison, so the division cannot be by
                        // zero. Parts of an outline that overlap themselves cancel out.
                        for (std::size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++)
                            if ((pts[i].y > py) != (pts[j].y > py) &&
                                px < (pts[j].x - pts[i].x) * (py - pts[i].y) / (pts[j].y - pts[i].y) +
                                         pts[i].x)
                                in = !in;
                        inside += in;
                    }
                // Coverage scales the alpha: with 8 of 16 samples inside, a solid colour is
                // blended at half strength. That is what softens the edges.
                if (inside)
                    c.Blend(static_cast<int>(ox) + x, static_cast<int>(oy) + y,
                            {col.r, col.g, col.b, col.a * static_cast<float>(inside) / 16.0f});
            }
    }
    void Disc(float x, float y, float r, Rgba col) const { c.Disc(ox + x, oy + y, r, col); }
    void Round(float x, float y, float w, float h, float r, Rgba col) const {
        c.RoundRect(ox + x, oy + y, w, h, r, col);
    }
    // Builds a rectangle around the segment, half the width to each side, with square ends that
    // stop at a and b. From (14, 14) to (50, 50) with width 11 the offset n is about (-3.9, 3.9).
    // The two points must differ, since a zero-length direction cannot be normalized.
    void Line(glm::vec2 a, glm::vec2 b, float width, Rgba col) const {
        const glm::vec2 d = glm::normalize(b - a), n{-d.y * width * 0.5f, d.x * width * 0.5f};
        Poly({a + n, b + n, b - n, a - n}, col);
    }
    // Approximates the circle with straight pieces of 9 degrees each. The radius is that of the
    // middle of the stroke, so r = 36 with width 8 covers roughly 32 to 40.
    void Ring(float x, float y, float r, float width, Rgba col) const {
        std::vector<glm::vec2> outer;
        for (int i = 0; i <= 40; ++i) {
            const float a = static_cast<float>(i) / 40.0f * 2 * kPi;
            Line({x + std::cos(a) * r, y + std::sin(a) * r},
                 {x + std::cos(a + 2 * kPi / 40) * r, y + std::sin(a + 2 * kPi / 40) * r}, width, col);
        }
    }
};

// The well-known heart curve, with x between -16 and 16, scaled by s. The notch is at y = 5 and
// the tip at y = -17, and y is subtracted because the canvas grows downward. With cy = 32 and s =
// 1.6 the notch lies at 24 and the tip at 59.2.
std::vector<glm::vec2> Heart(float cx, float cy, float s) {
    std::vector<glm::vec2> pts;
    for (int i = 0; i < 64; ++i) {
        const float t = static_cast<float>(i) / 64.0f * 2 * kPi;
        // The exponent is a whole number, so a negative sine is allowed and keeps its sign, which
        // gives the left half.
        const float x = 16 * std::pow(std::sin(t), 3.0f);
        const float y = 13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t);
        pts.push_back({cx + x * s, cy - y * s});
    }
    return pts;
}

// Begins at -90 degrees, which is straight up on the canvas, and takes outer and inner points in
// turn. Five points make ten corners, 36 degrees apart.
std::vector<glm::vec2> Star(float cx, float cy, float outer, float inner, int points = 5) {
    std::vector<glm::vec2> pts;
    for (int i = 0; i < points * 2; ++i) {
        const float a = -kPi / 2 + static_cast<float>(i) * kPi / static_cast<float>(points);
        const float r = i % 2 ? inner : outer;
        pts.push_back({cx + std::cos(a) * r, cy + std::sin(a) * r});
    }
    return pts;
}

// Packs sprites from left to right in rows and records where each one went. The place of a sprite
// depends on every Add before it, so users should look it up by name in the index and not rely on
// fixed coordinates.
class Sheet {
  public:
    explicit Sheet(Canvas& c) : canvas_(c) {}
    // Reserves a w x h rectangle, row by row, and returns a pen at its origin.
    Pen Add(const std::string& name, int w, int h, int border = 0) {
        if (x_ + w > kSheet) {
            x_ = 0;
            // The new row starts below the tallest sprite of the old one, so mixing heights in one
            // row leaves empty space under the shorter ones.
            y_ += rowH_ + 2;
            rowH_ = 0;
        }
        // WARNING: a sprite past the bottom would be lost; the generator refuses to write it.
        if (y_ + h > kSheetHeight) overflow_ = true;
        index_[name] = {{"x", x_}, {"y", y_}, {"w", w}, {"h", h}, {"border", border}};
        Pen pen{canvas_, static_cast<float>(x_), static_cast<float>(y_)};
        // Two free texels between sprites keep a smoothed edge, or filtering while scaling, from
        // picking up the neighbour's colour.
        x_ += w + 2;
        rowH_ = std::max(rowH_, h);
        return pen;
    }
    nlohmann::ordered_json& index() { return index_; }
    // Once set, the flag stays set. PaintUi checks it a single time, after the last sprite.
    bool overflow() const { return overflow_; }

  private:
    bool overflow_ = false;
    Canvas& canvas_;
    int x_ = 0, y_ = 0, rowH_ = 0;
    // The ordered kind keeps the names in the order they were added, so the written index follows
    // the code. Starting as an object gives `{}` even before the first sprite.
    nlohmann::ordered_json index_ = nlohmann::ordered_json::object();
};

// The face is 50 high over a darker shape that reaches 56, which leaves a lip of 6 at the bottom.
// The corner radius of 16 is smaller than the border of 20, so the outer corners stay round when
// the middle is stretched.
void Button(Sheet& sheet, const std::string& name, unsigned face) {
    Pen p = sheet.Add(name, 96, 56, 20);
    const Rgba c = Hex(face);
    p.Round(0, 4, 96, 52, 16, Shade(c, 0.62f));  // the raised edge below
    p.Round(0, 0, 96, 50, 16, c);
    p.Round(6, 4, 84, 18, 9, Shade(c, 1.28f));  // gloss
    p.Round(0, 0, 96, 50, 16, Rgba{1, 1, 1, 0.0f});
}

// Fixes the size at 64x64 with no border. The callback runs before this returns, so the drawings
// can capture local values by reference.
void Icon(Sheet& sheet, const std::string& name, const std::function<void(const Pen&)>& draw) {
    Pen p = sheet.Add(name, 64, 64);
    draw(p);
}

}  // namespace

// Returns the picture and puts the index in `indexJson`. When the sprites did not fit, the string
// is empty while the picture is still returned, so the caller has to check the string before using
// either.
Canvas PaintUi(std::string& indexJson) {
    Canvas canvas(kSheet, kSheetHeight);
    Sheet sheet(canvas);
    const Rgba white = Hex(0xFFFFFF);

    for (const auto& [name, colour] :
         std::vector<std::pair<std::string, unsigned>>{{"button_green", 0x4CD964},
                                                       {"button_blue", 0x3DA5F5},
                                                       {"button_orange", 0xFF9F1C},
                                                       {"button_red", 0xFF4D5E},
                                                       {"button_purple", 0x9B6BFF},
                                                       {"button_grey", 0xA6AEBB}})
        Button(sheet, name, colour);

    {
        Pen p = sheet.Add("panel", 128, 128, 28);
        // Filled shapes stacked inside one another make the frame: the inner one is inset by 5,
        // which leaves a dark edge of that width. The outer radius of 24 fits within the border of
        // 28.
        p.Round(0, 0, 128, 128, 24, Hex(0x4A3A6A));
        p.Round(5, 5, 118, 118, 20, Hex(0xFFF6E6));
        p.Round(5, 5, 118, 30, 18, Hex(0xFFFFFF, 0.5f));
    }
    {
        Pen p = sheet.Add("panel_dark", 128, 128, 28);
        p.Round(0, 0, 128, 128, 24, Hex(0x1E1A2E, 0.92f));
        p.Round(4, 4, 120, 120, 20, Hex(0x2E2A48, 0.92f));
    }
    {
        Pen p = sheet.Add("panel_title", 128, 48, 20);
        p.Round(0, 0, 128, 48, 18, Hex(0xFF7A45));
        p.Round(4, 3, 120, 16, 8, Hex(0xFFB08A));
    }
    {
        Pen p = sheet.Add("slot", 96, 96, 20);
        p.Round(0, 0, 96, 96, 16, Hex(0xC9B8E8));
        p.Round(4, 4, 88, 88, 13, Hex(0xF4EEFF));
    }
    {
        Pen p = sheet.Add("heart_full", 64, 64);
        // The dark heart is larger and 2 lower than the red one, so its rim is thickest at the
        // bottom. Its tip reaches 34 + 17 * 1.75 = 63.75, just inside the 64 texels; a larger
        // scale would spill out.
        p.Poly(Heart(32, 34, 1.75f), Hex(0x8E1B2E));
        p.Poly(Heart(32, 32, 1.6f), Hex(0xFF3B5C));
        p.Disc(22, 22, 5, Hex(0xFFFFFF, 0.75f));
    }
    {
        Pen p = sheet.Add("heart_empty", 64, 64);
        // Same positions and scales as the full heart, so swapping the two does not make the shape
        // jump.
        p.Poly(Heart(32, 34, 1.75f), Hex(0x3A2A3A, 0.8f));
        p.Poly(Heart(32, 32, 1.6f), Hex(0x6A5A6A, 0.8f));
    }
    {
        Pen p = sheet.Add("coin", 64, 64);
        p.Disc(32, 34, 27, Hex(0xC47A10));
        p.Disc(32, 32, 27, Hex(0xFFC634));
        p.Disc(32, 32, 20, Hex(0xFFD95A));
        p.Poly({{32, 18}, {44, 32}, {32, 46}, {20, 32}}, Hex(0xF0A820));
        // Repaints the left half of the diamond in a lighter colour, which turns it into two
        // facets. It has to follow the full diamond.
        p.Poly({{32, 18}, {32, 46}, {20, 32}}, Hex(0xFFF3C0));
    }
    // A fingertip pressing a ripple: the drag-here and tap-here hint.
    {
        Pen p = sheet.Add("hand", 128, 128);
        p.Ring(50, 78, 36, 8, Hex(0xFFFFFF, 0.6f));
        // The outline is a wider copy drawn first. A stroke of 40 under one of 30 leaves 5 on each
        // side, and the discs of 23 and 18 match that, so the dark edge has one thickness.
        p.Line({50, 78}, {86, 28}, 40, Hex(0x33241A));
        p.Disc(98, 38, 23, Hex(0x33241A));
        p.Line({50, 78}, {86, 28}, 30, Hex(0xFFDBB8));
        p.Disc(98, 38, 18, Hex(0xFFDBB8));
    }
    {
        Pen p = sheet.Add("lock", 64, 64);
        // The shackle comes first because the body has to hide its lower part: the ring reaches
        // down to about 39 and the body starts at 26.
        p.Ring(32, 24, 12, 6, Hex(0xB0B8C8));
        p.Round(12, 26, 40, 32, 8, Hex(0xFFB020));
        p.Round(12, 26, 40, 10, 6, Hex(0xFFD060));
        p.Disc(32, 40, 5, Hex(0x5A3A10));
        p.Round(30, 40, 4, 10, 2, Hex(0x5A3A10));
    }
    {
        Pen p = sheet.Add("star", 64, 64);
        p.Poly(Star(32, 34, 28, 12), Hex(0xC47A10));
        p.Poly(Star(32, 32, 28, 12), Hex(0xFFD23A));
    }
    {
        Pen p = sheet.Add("star_empty", 64, 64);
        p.Poly(Star(32, 32, 28, 12), Hex(0x5A5070, 0.8f));
    }
    {
        Pen p = sheet.Add("joystick_base", 160, 160);
        p.Disc(80, 80, 78, Hex(0x0E1424, 0.42f));
        // A stroke of 6 around radius 74 spans 71 to 77, just within the disc of 78, so the rim
        // has a thin dark edge outside it.
        p.Ring(80, 80, 74, 6, Hex(0xFFFFFF, 0.85f));
    }
    {
        Pen p = sheet.Add("joystick_knob", 80, 80);
        // The same disc shifted down by 2 serves as a soft shadow under the knob.
        p.Disc(40, 42, 36, Hex(0x000000, 0.25f));
        p.Disc(40, 40, 36, Hex(0xFFFFFF, 0.85f));
        p.Disc(40, 40, 26, Hex(0xE8ECF4, 0.9f));
    }
    {
        Pen p = sheet.Add("dpad_arrow", 80, 80);
        p.Round(2, 2, 76, 76, 18, Hex(0xFFFFFF, 0.28f));
        p.Poly({{40, 16}, {64, 48}, {16, 48}}, Hex(0xFFFFFF, 0.9f));
    }
    {
        Pen p = sheet.Add("mode_day", 96, 96);
        p.Round(0, 0, 96, 96, 24, Hex(0x7CC8FF));
        p.Disc(48, 48, 22, Hex(0xFFD23A));
        // Eight rays at 45 degrees. They start at 28, while the disc ends at 22, so a gap of 6
        // separates them from the sun.
        for (int i = 0; i < 8; ++i) {
            const float a = static_cast<float>(i) * kPi / 4;
            p.Line({48 + std::cos(a) * 28, 48 + std::sin(a) * 28},
                   {48 + std::cos(a) * 38, 48 + std::sin(a) * 38}, 5, Hex(0xFFE680));
        }
    }
    {
        Pen p = sheet.Add("mode_night", 96, 96);
        p.Round(0, 0, 96, 96, 24, Hex(0x2A2A6A));
        p.Disc(48, 48, 24, Hex(0xFFF4C8));
        // The crescent is made by covering part of the moon with the tile's own colour. Both
        // values must stay equal, or the covering disc becomes visible.
        p.Disc(60, 40, 22, Hex(0x2A2A6A));
        for (auto s : {glm::vec2(22, 24), glm::vec2(72, 70), glm::vec2(30, 74)})
            p.Poly(Star(s.x, s.y, 6, 2.5f), white);
    }

    // White icons: the interface tints them.
    Icon(sheet, "icon_settings", [&](const Pen& p) {
        for (int i = 0; i < 8; ++i) {
            const float a = static_cast<float>(i) * kPi / 4;
            p.Line({32 + std::cos(a) * 14, 32 + std::sin(a) * 14},
                   {32 + std::cos(a) * 27, 32 + std::sin(a) * 27}, 10, white);
        }
        // Hides the inner ends of the eight strokes, which start at 14, so teeth of length 8 stick
        // out from 19 to 27.
        p.Disc(32, 32, 19, white);
        // Goes to the canvas directly, so the sprite's origin has to be added by hand. The hole is
        // cut last, because anything filled afterwards could close it.
        p.c.EraseDisc(p.ox + 32, p.oy + 32, 8);
    });
    Icon(sheet, "icon_music", [&](const Pen& p) {
        p.Disc(20, 48, 9, white);
        p.Disc(46, 42, 9, white);
        p.Line({27, 48}, {27, 14}, 5, white);
        p.Line({53, 42}, {53, 8}, 5, white);
        p.Line({27, 16}, {53, 10}, 8, white);
    });
    Icon(sheet, "icon_sound", [&](const Pen& p) {
        p.Poly({{8, 24}, {20, 24}, {36, 10}, {36, 54}, {20, 40}, {8, 40}}, white);
        // Each sound wave is two short strokes meeting at its middle, which reads as a curve at
        // this size.
        p.Line({44, 22}, {48, 32}, 4, white);
        p.Line({48, 32}, {44, 42}, 4, white);
        p.Line({52, 14}, {58, 32}, 4, white);
        p.Line({58, 32}, {52, 50}, 4, white);
    });
    Icon(sheet, "icon_close", [&](const Pen& p) {
        p.Line({14, 14}, {50, 50}, 11, white);
        p.Line({50, 14}, {14, 50}, 11, white);
    });
    Icon(sheet, "icon_play", [&](const Pen& p) { p.Poly({{18, 10}, {54, 32}, {18, 54}}, white); });
    Icon(sheet, "icon_pause", [&](const Pen& p) {
        p.Round(14, 10, 13, 44, 4, white);
        p.Round(37, 10, 13, 44, 4, white);
    });
    Icon(sheet, "icon_home", [&](const Pen& p) {
        p.Poly({{32, 8}, {58, 32}, {6, 32}}, white);
        p.Round(14, 30, 36, 26, 3, white);
        // The doorway is also cut in canvas coordinates, after the wall it goes through.
        p.c.EraseDisc(p.ox + 32, p.oy + 47, 5);
    });
    Icon(sheet, "icon_sun", [&](const Pen& p) {
        p.Disc(32, 32, 13, white);
        for (int i = 0; i < 8; ++i) {
            const float a = static_cast<float>(i) * kPi / 4;
            p.Line({32 + std::cos(a) * 19, 32 + std::sin(a) * 19},
                   {32 + std::cos(a) * 28, 32 + std::sin(a) * 28}, 5, white);
        }
    });
    Icon(sheet, "icon_moon", [&](const Pen& p) {
        std::vector<glm::vec2> pts;
        for (int i = 0; i <= 24; ++i) {
            const float a = kPi * 0.25f + static_cast<float>(i) / 24.0f * kPi * 1.5f;
            pts.push_back({32 + std::cos(a) * 24, 32 + std::sin(a) * 24});
        }
        // Walks the smaller, shifted arc backwards, so the outline turns round at the tip and
        // comes back along the inner side. In forward order the edge would jump across the moon to
        // the far end first.
        for (int i = 24; i >= 0; --i) {
            const float a = kPi * 0.25f + static_cast<float>(i) / 24.0f * kPi * 1.5f;
            pts.push_back({40 + std::cos(a) * 18, 26 + std::sin(a) * 18});
        }
        p.Poly(pts, white);
    });
    Icon(sheet, "icon_map", [&](const Pen& p) {
        p.Poly({{6, 14}, {22, 8}, {42, 14}, {58, 8}, {58, 50}, {42, 56}, {22, 50}, {6, 56}}, white);
        // Folds are grey on white, so they stay darker than the paper when the whole icon is
        // multiplied by a tint.
        p.Line({22, 10}, {22, 50}, 3, Hex(0x9AA4B8));
        p.Line({42, 14}, {42, 54}, 3, Hex(0x9AA4B8));
    });
    Icon(sheet, "icon_trophy", [&](const Pen& p) {
        p.Poly({{14, 8}, {50, 8}, {46, 30}, {32, 38}, {18, 30}}, white);
        p.Ring(14, 18, 7, 4, white);
        p.Ring(50, 18, 7, 4, white);
        p.Round(28, 36, 8, 12, 2, white);
        p.Round(18, 48, 28, 8, 3, white);
    });
    Icon(sheet, "icon_skin", [&](const Pen& p) {
        p.Poly({{20, 8},
                {26, 12},
                {38, 12},
                {44, 8},
                {60, 20},
                {52, 30},
                {46, 26},
                {46, 56},
                {18, 56},
                {18, 26},
                {12, 30},
                {4, 20}},
               white);
    });
    Icon(sheet, "icon_pet", [&](const Pen& p) {
        p.Disc(32, 42, 14, white);
        p.Disc(16, 26, 7, white);
        p.Disc(26, 14, 7, white);
        p.Disc(38, 14, 7, white);
        p.Disc(48, 26, 7, white);
    });
    Icon(sheet, "icon_gift", [&](const Pen& p) {
        p.Round(8, 24, 48, 32, 4, white);
        p.Round(4, 16, 56, 12, 3, white);
        p.Round(28, 16, 8, 40, 0, Hex(0xC0C8D8));
        p.Ring(24, 12, 6, 4, white);
        p.Ring(40, 12, 6, 4, white);
    });
    Icon(sheet, "icon_ad", [&](const Pen& p) {
        p.Round(4, 12, 42, 40, 8, white);
        p.Poly({{46, 26}, {60, 16}, {60, 48}, {46, 38}}, white);
        // This blue triangle is not white like the rest of the icon, so a multiplied tint changes
        // it too.
        p.Poly({{18, 22}, {32, 32}, {18, 42}}, Hex(0x3DA5F5));
    });
    Icon(sheet, "icon_check", [&](const Pen& p) {
        p.Line({10, 34}, {26, 50}, 10, white);
        p.Line({26, 50}, {56, 16}, 10, white);
    });
    Icon(sheet, "icon_arrow_left", [&](const Pen& p) {
        // An exact mirror of the right arrow, with each x replaced by 64 - x: its tip at 14
        // becomes 50 there. Change both together to keep the pair matched.
        p.Poly({{40, 8}, {44, 12}, {24, 32}, {44, 52}, {40, 56}, {14, 32}}, white);
    });
    Icon(sheet, "icon_arrow_right", [&](const Pen& p) {
        p.Poly({{24, 8}, {50, 32}, {24, 56}, {20, 52}, {40, 32}, {20, 12}}, white);
    });
    Icon(sheet, "icon_jump", [&](const Pen& p) {
        p.Poly({{32, 6}, {56, 32}, {42, 32}, {42, 56}, {22, 56}, {22, 32}, {8, 32}}, white);
    });
    Icon(sheet, "icon_attack", [&](const Pen& p) {
        p.Line({14, 50}, {50, 14}, 8, white);
        p.Poly({{46, 10}, {58, 6}, {54, 18}}, white);
        p.Line({10, 40}, {24, 54}, 6, white);
        p.Line({12, 52}, {6, 58}, 6, white);
    });
    Icon(sheet, "icon_camera", [&](const Pen& p) {
        std::vector<glm::vec2> eye;
        // The upper lid runs from left to right and the lower one back again, which closes the eye
        // in a single outline. At t = 0.5 the lids reach y = 14 and y = 50, and they meet at (6,
        // 32) and (58, 32).
        for (int i = 0; i <= 20; ++i) {
            const float t = static_cast<float>(i) / 20.0f;
            eye.push_back({6 + t * 52, 32 - std::sin(t * kPi) * 18});
        }
        for (int i = 20; i >= 0; --i) {
            const float t = static_cast<float>(i) / 20.0f;
            eye.push_back({6 + t * 52, 32 + std::sin(t * kPi) * 18});
        }
        p.Poly(eye, white);
        p.Disc(32, 32, 11, Hex(0x2E2A48));
        p.Disc(28, 28, 4, white);
    });
    Icon(sheet, "icon_leaderboard", [&](const Pen& p) {
        p.Round(6, 30, 16, 26, 3, white);
        p.Round(24, 14, 16, 42, 3, white);
        p.Round(42, 38, 16, 18, 3, white);
    });
    Icon(sheet, "icon_calendar", [&](const Pen& p) {
        p.Round(6, 12, 52, 46, 6, white);
        p.Round(6, 12, 52, 12, 6, Hex(0xFF4D5E));
        // Six day squares of 8x8, at x = 14, 28 and 42 and at y = 30 and 42, all below the red
        // header that ends at 24.
        for (int r = 0; r < 2; ++r)
            for (int k = 0; k < 3; ++k) p.Round(14.0f + 14.0f * k, 30.0f + 12.0f * r, 8, 8, 2, Hex(0x9AA4B8));
    });
    Icon(sheet, "icon_vibration", [&](const Pen& p) {
        p.Round(20, 8, 24, 48, 5, white);
        p.Round(24, 14, 16, 32, 2, Hex(0x2E2A48));
        p.Line({10, 22}, {12, 42}, 4, white);
        p.Line({54, 22}, {52, 42}, 4, white);
    });

    // The game's emblem: three floating grass blocks climbing to the right, a jump's golden
    // arc over them and a star where it lands.
    {
        Pen p = sheet.Add("logo", 240, 140);
        // Draws a cube seen from above at an angle: s is half its width and h half of that, the
        // usual 2:1 slope. It covers cx - s to cx + s and cy - h to cy + h + s, so the first block
        // spans x 14 to 74 and y 77 to 137, inside the 240x140 sprite.
        auto block = [&](float cx, float cy, float s) {
            const float h = s * 0.5f;
            p.Poly({{cx - s, cy}, {cx, cy + h}, {cx, cy + h + s}, {cx - s, cy + s}}, Hex(0x8A5A32));
            p.Poly({{cx + s, cy}, {cx, cy + h}, {cx, cy + h + s}, {cx + s, cy + s}}, Hex(0x6A4224));
            // The grass hangs over the soil by 28% of s, so it is painted after the two side
            // walls. The right side is darker on both layers, as if lit from the left.
            p.Poly({{cx - s, cy}, {cx, cy + h}, {cx, cy + h + s * 0.28f}, {cx - s, cy + s * 0.28f}},
                   Hex(0x4E9A34));
            p.Poly({{cx + s, cy}, {cx, cy + h}, {cx, cy + h + s * 0.28f}, {cx + s, cy + s * 0.28f}},
                   Hex(0x3E7E2A));
            p.Poly({{cx, cy - h}, {cx + s, cy}, {cx, cy + h}, {cx - s, cy}}, Hex(0x7CD456));
            p.Poly({{cx, cy - h * 0.55f},
                    {cx + s * 0.45f, cy - h * 0.3f},
                    {cx, cy - h * 0.05f},
                    {cx - s * 0.45f, cy - h * 0.3f}},
                   Hex(0xA6E884));
        };
        // The blocks shrink from 30 to 26 as they climb, which suggests distance.
        block(44, 92, 30);
        block(118, 70, 28);
        block(192, 48, 26);
        // Fifteen dots follow a half sine added to a rising line. They go from (44, 70) to (192,
        // 30), and the middle one is at (118, 4), close to the upper edge. Size and opacity grow
        // with t, so the trail seems to speed toward the star.
        for (int i = 0; i <= 14; ++i) {
            const float t = static_cast<float>(i) / 14.0f;
            const float x = 44 + t * 148, y = 70 - t * 40 - std::sin(t * kPi) * 46;
            p.Disc(x, y, 2.5f + t * 2.5f, Hex(0xFFD23A, 0.55f + 0.45f * t));
        }
        // Painted after the arc so that the star covers its last dots. The gold star's tip is at
        // 20 - 20 = 0, so it cannot move up or grow without leaving the sprite.
        p.Poly(Star(192, 22, 20, 9), Hex(0xC47A10));
        p.Poly(Star(192, 20, 20, 9), Hex(0xFFD23A));
    }
    // On-screen controls: a dark see-through face with a light rim and a bold outlined arrow,
    // readable on a bright sky and a night one alike. White, so a tint shows the press.
    {
        Pen p = sheet.Add("touch_key", 96, 96);
        p.Disc(48, 48, 46, Hex(0x0E1424, 0.55f));
        p.Ring(48, 48, 43, 5, Hex(0xFFFFFF, 0.9f));
        // An arrow with a shaft, so a turned key still reads which way it points.
        p.Poly({{48, 14}, {76, 46}, {59, 46}, {59, 78}, {37, 78}, {37, 46}, {20, 46}}, Hex(0x0E1424, 0.85f));
        // A smaller arrow over the dark one leaves an outline; its tip is at 20 against 14. Both
        // point up, so other directions need the sprite turned.
        p.Poly({{48, 20}, {69, 43}, {55, 43}, {55, 74}, {41, 74}, {41, 43}, {27, 43}}, Hex(0xFFFFFF));
    }
    {
        Pen p = sheet.Add("touch_jump", 128, 128);
        p.Disc(64, 64, 62, Hex(0x0E1424, 0.55f));
        p.Ring(64, 64, 58, 6, Hex(0xFFFFFF, 0.9f));
        // The same two-layer arrow as on the small key, with the dark shape drawn first; the order
        // is what keeps the outline outside the white.
        p.Poly({{64, 20}, {100, 62}, {78, 62}, {78, 100}, {50, 100}, {50, 62}, {28, 62}},
               Hex(0x0E1424, 0.85f));
        p.Poly({{64, 27}, {93, 59}, {74, 59}, {74, 95}, {54, 95}, {54, 59}, {35, 59}}, Hex(0xFFFFFF));
    }
    // The calendar's day pictures: today's gift box, and the tick of a gift taken.
    {
        Pen p = sheet.Add("gift", 64, 64);
        p.Round(8, 26, 48, 32, 5, Hex(0xB8321F));
        p.Round(8, 24, 48, 30, 5, Hex(0xFF5A3C));
        p.Round(4, 16, 56, 12, 4, Hex(0xFF7A5C));
        p.Round(28, 16, 8, 40, 0, Hex(0xFFD23A));
        p.Ring(24, 12, 6, 4, Hex(0xFFD23A));
        p.Ring(40, 12, 6, 4, Hex(0xFFD23A));
    }
    {
        Pen p = sheet.Add("tick", 64, 64);
        p.Disc(32, 33, 28, Hex(0x2F8A1E));
        p.Disc(32, 31, 28, Hex(0x5BC73B));
        // Two strokes share the point (28, 43), and their square ends overlap there to form the
        // corner of the tick.
        p.Line({17, 32}, {28, 43}, 8, white);
        p.Line({28, 43}, {48, 21}, 8, white);
    }
    // The course map's tiles: a course passed, the one to play next, and a locked one whose
    // padlock stands where the number would.
    const auto tile = [&](const std::string& name, unsigned face) {
        // No border is given, so the index marks these tiles with 0. Every call reserves a new
        // rectangle, under the name it is given.
        Pen p = sheet.Add(name, 128, 128);
        const Rgba c = Hex(face);
        // The darker shape reaches y = 124 and the face only 116, which leaves a raised edge of 8
        // along the bottom.
        p.Round(4, 10, 120, 114, 26, Shade(c, 0.6f));
        p.Round(4, 4, 120, 112, 26, c);
        p.Round(14, 12, 100, 26, 13, Shade(c, 1.25f));
        // Handing the pen back lets the caller draw more on the same tile, as the locked one does;
        // the other two ignore it.
        return p;
    };
    tile("level_pass", 0x5BC73B);
    tile("level_current", 0xFF9F1C);
    {
        Pen p = tile("level_lock", 0x8E96A6);
        // As with the small lock, the ring has to come before the body that covers its lower half.
        p.Ring(64, 50, 17, 8, Hex(0xD8DEE8));
        p.Round(38, 54, 52, 42, 9, Hex(0xFFB020));
        p.Round(38, 54, 52, 12, 7, Hex(0xFFD060));
        p.Disc(64, 72, 6, Hex(0x5A3A10));
        p.Round(61, 72, 6, 13, 2, Hex(0x5A3A10));
    }

    // Must stay after the last Add, or later sprites would be missing from both the check and the
    // index. The argument to dump puts each entry on its own line with an indent of one space.
    indexJson =
        sheet.overflow()
            ? std::string()
            : nlohmann::ordered_json{{"width", kSheet}, {"height", kSheetHeight}, {"sprites", sheet.index()}}
                  .dump(1);
    return canvas;
}

}  // namespace tools::artgen
