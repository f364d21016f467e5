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
    std::string ground = "grass";  // main platform material
    std::string accent = "dirt";   // second material, for variety
    std::string under = "dirt";    // the layer under the ground
    std::string leaves = "leaves"; // tree tops on the scenery; empty: no trees
    int segments = 20;             // platforms between start and finish
    int gapMin = 1, gapMax = 1;
    int landingMin = 3, landingMax = 5;  // platform width/depth
    float upChance = 0.0f;    // chance a platform is one block higher
    float downChance = 0.0f;  // chance it is one or two lower
    float turnChance = 0.1f;  // chance the route turns 90 degrees
    int sideShiftMax = 0;     // sideways offset of a landing (diagonal jumps)
    int rotating = 0;         // platforms that turn about their vertical axis
    int turntables = 0;
    int moving = 0;           // platforms sliding sideways across the route
    bool lavaFloor = false;   // lava under the gaps
    bool edgeJumps = false;   // gaps of gapMax measured from the very edge (sprint)
    int checkpoints = 2;
    int gold = 150;           // coins plus chest along the route
    bool tutorial = false;    // the first course's tutorial triggers
    unsigned seed = 1;
};

// One row per course number that is a parkour course.
std::vector<CourseDesign> DesignTable();

}  // namespace tools::coursegen
