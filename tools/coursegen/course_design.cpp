#include "tools/coursegen/course_design.h"

#include <algorithm>
#include <cmath>

namespace tools::coursegen {

namespace {
using content::courses::Sky;

struct Theme {
    const char* title;
    Sky sky;
    const char* id;  // the look: sky tint, fog (course_themes.h)
    const char* ground;
    const char* accent;
    const char* under;
    const char* leaves;
    const char* sign;  // the title sign's board
};

// Blocks of four share a theme and a new idea (courses 5, 10, ... are fight courses).
// NOTE: materials may change freely; they roll no dice, so layouts stay as published.
const Theme kThemes[] = {
    {"Green Hills", Sky::Sunrise, "hills", "grass", "dirt", "dirt", "leaves", "planks"},
    {"Timber Works", Sky::Sunrise, "timber", "planks", "stone", "wood", "leaves", "wood"},
    {"Dune Paths", Sky::Sunrise, "dunes", "sand", "sandstone", "clay", "", "clay"},
    {"Stone Towers", Sky::Sunrise, "towers", "stone", "mossystone", "cobble", "leaves", "cobble"},
    {"Frost Run", Sky::Sunrise, "frost", "snow", "ice", "stone", "snow", "ice"},
    {"Night Lights", Sky::Night, "night", "darkstone", "crystal", "darkstone", "", "crystal"},
    {"Magma Falls", Sky::Lava, "magma", "metal", "magma", "darkstone", "", "darkstone"},
    {"Glass Heights", Sky::Sunrise, "heights", "glass", "gold", "gold", "", "gold"},
    {"Mixed Trials", Sky::Sunrise, "mixed", "brick", "planks", "stone", "leaves", "brick"},
    {"Dark Expert", Sky::Night, "dark", "darkstone", "metal", "darkstone", "", "metal"},
    {"Grand Finale", Sky::Lava, "finale", "gold", "crystal", "metal", "", "gold"},
};

int Lerp(int a, int b, float t) {
    return static_cast<int>(std::lround(a + (b - a) * t));
}
}  // namespace

std::vector<ThemeGround> ThemeGrounds() {
    std::vector<ThemeGround> out;
    for (const Theme& t : kThemes) out.push_back({t.ground, t.accent, t.under});
    return out;
}

std::vector<CourseDesign> DesignTable() {
    std::vector<CourseDesign> table;
    for (int n = 1; n <= 54; ++n) {
        if (n % 5 == 0) continue;                           // fight course
        const int block = (n - 1) / 5;                      // theme index 0..10
        const int step = (n - 1) % 5;                       // 0..3 within its block
        const float t = static_cast<float>(n - 1) / 53.0f;  // 0 at course 1, 1 at course 54
        const Theme& theme = kThemes[block];
        CourseDesign d;
        d.number = n;
        d.title = std::string(theme.title) + " " + std::to_string(step + 1);
        d.sky = theme.sky;
        d.theme = theme.id;
        d.ground = theme.ground;
        d.accent = theme.accent;
        d.under = theme.under;
        d.leaves = theme.leaves;
        d.sign = theme.sign;
        d.seed = 7919u * static_cast<unsigned>(n) + 13u;
        // A competent player covers ~6 blocks a second with jumps; 45 s at course 1, 120 s at 54.
        d.segments = Lerp(26, 70, t) + 3 * step + 2 * block;
        d.gapMin = 1;
        d.gapMax = std::clamp(1 + (n >= 2) + (n >= 16), 1, 3);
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
            case 3:  // climbing: staircases of single blocks on towers, drops onto small targets
                d.upChance = 0.3f;
                d.downChance = 0.05f;
                d.gapMax = 2;
                d.landingMin = step >= 2 ? 1 : 2;
                d.landingMax = 3;
                d.towerDepth = 4 + 2 * step;
                d.stairChance = 0.1f + 0.03f * static_cast<float>(step);
                break;
            case 4:  // speed: sprint jumps of 3 blocks, then runs of them with no rest
                d.gapMin = step >= 2 ? 2 : 1;
                d.gapMax = 2;
                d.longGap = 3;
                // Eased at the end of the block (was 0.36 and 0.44): course 24 stood above every
                // course of the next two blocks.
                d.longGapChance = step == 3   ? 0.30f
                                  : step == 2 ? 0.24f
                                              : 0.2f + 0.08f * static_cast<float>(step);
                d.longRun = step >= 2 ? 3 : 1;
                d.upChance = 0.12f;
                break;
            case 5:  // the dark: light blocks mark the route
                d.routeGround = "wool";
                d.gapMax = 2;
                d.longGap = 3;
                // The last of the block a notch easier (was 0.17): it outscored the ten after it.
                d.longGapChance = step == 3 ? 0.15f : 0.08f + 0.03f * static_cast<float>(step);
                d.landingMin = 1;
                d.landingMax = 3;
                break;
            case 6:  // lava everywhere below; fewer places to stand
                d.lavaFloor = false;
                d.lavaSea = true;
                d.gapMax = 2;
                d.gapMin = step >= 2 ? 2 : 1;
                d.landingMin = 1;
                d.landingMax = 2;
                d.longGap = 3;
                // The block ends a notch harder (was 0.19), where 24's sprints moved to.
                d.longGapChance = step == 3 ? 0.24f : 0.1f + 0.03f * static_cast<float>(step);
                break;
            case 7:  // height: far above the void, checkpoints as islands
                d.gapMax = 2;
                d.upChance = 0.35f;
                d.downChance = 0.03f;
                d.checkpointIslands = true;
                d.clouds = 14;
                d.longGap = 3;
                d.longGapChance = 0.12f + 0.03f * static_cast<float>(step);
                break;
            case 8:  // combinations, one pairing per course
                d.gapMax = 2;
                d.sideShiftMax = 1;
                if (step == 0) {  // climbing and speed
                    d.towerDepth = 4;
                    d.stairChance = 0.1f;
                    d.longGap = 3;
                    d.longGapChance = 0.2f;
                } else if (step == 1) {  // the dark light-blocks over a lava sea
                    d.routeGround = "sandstone";
                    d.lavaFloor = false;
                    d.lavaSea = true;
                    d.landingMin = 1;
                    d.landingMax = 2;
                    d.longGap = 3;
                    d.longGapChance = 0.15f;
                } else if (step == 2) {  // narrow paths and moving targets
                    d.landingMin = 1;
                    d.landingMax = 2;
                    d.turnChance = 0.25f;
                    d.moving = 2;
                    d.movingChance = 0.06f;
                } else {  // height, turning blocks and sprints
                    d.checkpointIslands = true;
                    d.clouds = 12;
                    d.upChance = 0.3f;
                    d.rotating = 2;
                    d.turntables = 1;
                    d.longGap = 3;
                    d.longGapChance = 0.2f;
                }
                break;
            case 9:  // expert: edge jumps of 4, moving targets, long runs between checkpoints
                d.gapMax = 2;
                d.edgeJumps = true;
                d.longGap = 4;
                d.longGapChance = 0.14f + 0.03f * static_cast<float>(step);
                d.moving = 1 + step / 2;
                d.movingChance = 0.05f + 0.01f * static_cast<float>(step);
                d.checkpoints = 3;
                break;
            default:  // the finale: a gauntlet through every theme, ending at a gate
                d.gapMax = 2;
                d.edgeJumps = true;
                d.gauntlet = true;
                d.grandGate = true;
                d.rotating = 1;
                d.turntables = 1;
                d.moving = 1;
                d.movingChance = 0.04f;
                d.stairChance = 0.05f;
                d.longGap = 4;
                d.longGapChance = 0.2f + 0.03f * static_cast<float>(step);
                d.longRun = 2;
                break;
        }
        // The first stretch climbs course by course: from course 4 a few 3-block sprint gaps
        // onto wide landings, and from course 12 the odd moving target, before the speed block
        // makes long gaps the rule. (Courses 2 and 3 bring 2-block gaps, then steps up.) The
        // chances are tuned with the course bot's report so that each course scores above the
        // one before it: the dice fall differently for each course.
        if (n >= 4 && n <= 19) {
            struct FirstTwists {
                float longGaps, movingTargets;
            };
            static const FirstTwists kFirst[20] = {{},
                                                   {},
                                                   {},
                                                   {},
                                                   {0.03f, 0.0f},
                                                   {},
                                                   {0.07f, 0.0f},
                                                   {0.09f, 0.0f},
                                                   {0.03f, 0.0f},
                                                   {0.03f, 0.0f},
                                                   {},
                                                   {0.05f, 0.0f},
                                                   {0.05f, 0.02f},
                                                   {0.04f, 0.0f},
                                                   {0.05f, 0.01f},
                                                   {},
                                                   {0.05f, 0.0f},
                                                   {0.09f, 0.0f},
                                                   {0.03f, 0.0f},
                                                   {0.05f, 0.0f}};
            d.longGap = 3;
            d.longGapChance = kFirst[n].longGaps;
            d.longLanding = 3;
            d.movingChance = kFirst[n].movingTargets;
        }
        // Skins that are otherwise won only by watching ads, one on the route of each of these
        // courses while it is the player's frontier.
        static const std::pair<int, int> kSkinPickups[] = {{3, 1},  {7, 3},   {12, 5},  {18, 7},
                                                           {24, 9}, {31, 10}, {38, 14}, {46, 15}};
        for (const auto& [course, skin] : kSkinPickups)
            if (course == n) d.skinId = skin;
        table.push_back(d);
    }
    return table;
}

}  // namespace tools::coursegen
