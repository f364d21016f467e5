#pragma once
#include <string>
#include <vector>

#include "content/courses/course_def.h"

namespace tools::coursegen {

// The design knobs of one parkour course. Distances are in blocks, edge to edge.
struct CourseDesign {
    int number = 1;
    std::string title;
    content::courses::Sky sky = content::courses::Sky::Sunrise;
    std::string ground = "grass";   // main platform material
    std::string accent = "dirt";    // second material, for variety
    std::string under = "dirt";     // the layer under the ground
    std::string leaves = "leaves";  // tree tops on the scenery; empty: no trees
    std::string theme;              // sky, fog and title-sign look (course_themes.h)
    std::string sign = "planks";    // the title sign's board
    std::string routeGround;        // route pads' top when set (light blocks in the dark)
    int segments = 20;              // platforms between start and finish
    int gapMin = 1, gapMax = 1;
    int landingMin = 3, landingMax = 5;  // platform width/depth
    float upChance = 0.0f;               // chance a platform is one block higher
    float downChance = 0.0f;             // chance it is one or two lower
    float turnChance = 0.1f;             // chance the route turns 90 degrees
    int sideShiftMax = 0;                // sideways offset of a landing (diagonal jumps)
    int rotating = 0;                    // platforms that turn about their vertical axis
    int turntables = 0;
    int moving = 0;          // platforms sliding sideways across the route
    bool lavaFloor = false;  // lava under the gaps
    bool edgeJumps = false;  // gaps of gapMax measured from the very edge (sprint)
    // Twists of the later blocks; all off by default, so older courses keep their layout.
    int towerDepth = 0;        // route pads stand on columns this many blocks deep
    float stairChance = 0.0f;  // chance a segment starts a staircase of single blocks
    int longGap = 0;           // 3: sprint gaps; 4: edge gaps onto a lower landing
    float longGapChance = 0.0f;
    int longRun = 1;                 // long gaps come in runs of this many (no rest between)
    int longLanding = 0;             // a long gap's landing is at least this wide and deep (a safe first try)
    float movingChance = 0.0f;       // extra moving landings (moving targets), beyond `moving`
    bool lavaSea = false;            // one lava sea under the whole course
    bool checkpointIslands = false;  // checkpoints on wide floating islands
    int clouds = 0;                  // cloud banks far below the route
    bool gauntlet = false;           // the ground changes through every theme along the route
    bool grandGate = false;          // pillars and a lintel frame the finish
    int skinId = 0;                  // a skin pickup on the route (frontier courses only); 0: none
    int checkpoints = 2;
    int gold = 150;         // coins plus chest along the route
    bool tutorial = false;  // the first course's tutorial triggers
    unsigned seed = 1;
};

// The route materials of a theme, for the finale's gauntlet.
struct ThemeGround {
    std::string ground, accent, under;
};
std::vector<ThemeGround> ThemeGrounds();

// One row per course number that is a parkour course.
std::vector<CourseDesign> DesignTable();

}  // namespace tools::coursegen
