#include "tools/coursegen/course_design.h"

#include <algorithm>
#include <cmath>

namespace tools::coursegen {

namespace {
using content::courses::Sky;

struct Theme {
    const char* title;
    Sky sky;
    const char* ground;
    const char* accent;
    const char* under;
    const char* leaves;
};

// Blocks of four share a theme and a new idea (courses 5, 10, ... are fight courses).
const Theme kThemes[] = {
    {"Green Hills", Sky::Sunrise, "grass", "dirt", "dirt", "leaves"},
    {"Timber Works", Sky::Sunrise, "planks", "stone", "wood", "leaves"},
    {"Dune Paths", Sky::Sunrise, "sand", "sandstone", "sandstone", ""},
    {"Stone Towers", Sky::Sunrise, "stone", "cobble", "cobble", "leaves"},
    {"Frost Run", Sky::Sunrise, "snow", "ice", "dirt", "snow"},
    {"Night Lights", Sky::Night, "darkstone", "crystal", "darkstone", ""},
    {"Magma Falls", Sky::Lava, "metal", "magma", "darkstone", ""},
    {"Glass Heights", Sky::Sunrise, "glass", "gold", "glass", ""},
    {"Mixed Trials", Sky::Sunrise, "brick", "planks", "stone", "leaves"},
    {"Dark Expert", Sky::Night, "darkstone", "metal", "darkstone", ""},
    {"Grand Finale", Sky::Lava, "gold", "crystal", "metal", ""},
};

int Lerp(int a, int b, float t) { return static_cast<int>(std::lround(a + (b - a) * t)); }
}  // namespace

std::vector<CourseDesign> DesignTable() {
    std::vector<CourseDesign> table;
    for (int n = 1; n <= 54; ++n) {
        if (n % 5 == 0) continue;  // fight course
        const int block = (n - 1) / 5;   // theme index 0..10
        const int step = (n - 1) % 5;    // 0..3 within its block
        const float t = static_cast<float>(n - 1) / 53.0f;  // 0 at course 1, 1 at course 54
        const Theme& theme = kThemes[block];
        CourseDesign d;
        d.number = n;
        d.title = std::string(theme.title) + " " + std::to_string(step + 1);
        d.sky = theme.sky;
        d.ground = theme.ground;
        d.accent = theme.accent;
        d.under = theme.under;
        d.leaves = theme.leaves;
        d.seed = 7919u * static_cast<unsigned>(n) + 13u;
        // A competent player covers ~6 blocks a second with jumps; 45 s at course 1, 120 s at 54.
        d.segments = Lerp(26, 70, t) + 3 * step + 2 * block;
        d.gapMin = 1;
        d.gapMax = std::clamp(1 + (n >= 2) + (n >= 16) , 1, 3);
        d.landingMax = std::max(2, Lerp(5, 2, t));
        d.landingMin = std::max(1, Lerp(3, 1, t));
        d.upChance = n == 1 ? 0.0f : 0.15f + 0.1f * t;
        d.downChance = 0.1f + 0.1f * t;
        d.turnChance = 0.08f + 0.1f * t;
        d.checkpoints = Lerp(2, 5, t);
        d.gold = Lerp(150, 1000, t);
        d.tutorial = n == 1;
        d.lavaFloor = n == 4 || block == 6 || block >= 9;
        switch (block) {
            case 0:  // walking and jumping; 2-block gaps; steps up; lava floors
                d.gapMax = n == 1 ? 1 : 2;
                d.upChance = n >= 3 ? 0.3f : 0.0f;
                break;
            case 1:  // rotating and turning platforms; riding across a gap
                d.rotating = 1 + step;
                d.turntables = step >= 1 ? step : 0;
                d.moving = step >= 2 ? step - 1 : 0;
                break;
            case 2:  // narrow paths, turns, diagonal jumps
                d.landingMin = 1;
                d.landingMax = 2;
                d.turnChance = 0.25f;
                d.sideShiftMax = step >= 2 ? 1 : 0;
                break;
            case 3:  // climbing
                d.upChance = 0.45f;
                d.downChance = 0.05f;
                d.gapMax = 2;
                break;
            case 4:  // speed: sprint jumps of 3 blocks
                d.gapMin = step >= 2 ? 2 : 1;
                d.gapMax = 3;
                break;
            case 5: d.gapMax = 3; break;
            case 6: d.gapMax = 3; d.landingMin = 2; break;
            case 7: d.gapMax = 3; d.downChance = 0.05f; break;
            case 8:
                d.gapMax = 3;
                d.rotating = 1;
                d.moving = 1;
                d.sideShiftMax = 1;
                break;
            case 9:
                d.gapMax = 3;
                d.edgeJumps = true;
                d.moving = 1 + step / 2;
                break;
            default:
                d.gapMax = 3;
                d.edgeJumps = true;
                d.rotating = 1;
                d.turntables = 1;
                d.moving = 1;
                break;
        }
        table.push_back(d);
    }
    return table;
}

}  // namespace tools::coursegen
