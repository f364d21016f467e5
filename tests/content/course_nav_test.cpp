/*
 * Checks the test that a fight course can be played on foot: TNT, enemies and the safe zone must
 * lie on walkable ground and be reachable. Each case takes a fresh copy of one good course, spoils
 * a single thing through its edit function, and compares the first problem reported with the
 * expected one. Courses without a fight are expected to pass untouched.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/courses/course_nav.h"

namespace {

using content::courses::CheckFightNav;
using content::courses::CourseDef;

// A good fight course: a 12x12 island with a 6x6 islet 6 blocks off (unjoined), the start,
// two TNT, the safe zone and an enemy on the island.
CourseDef Arena() {
    // Both blocks have their top at y 1, the height at which the start, TNT, safe zone and enemy
    // are placed.
    CourseDef c;
    c.name = "Level_5";
    c.start = {2, 1, 2};
    c.blocks.push_back({{0, 0, 0}, {12, 1, 12}, "grass"});
    c.blocks.push_back({{18, 0, 0}, {6, 1, 6}, "grass"});
    content::courses::Fight f;
    f.tnt = {{9.5f, 1, 2.5f}, {2.5f, 1, 9.5f}};
    f.safeZoneAt = {6, 1, 6};
    f.enemies.push_back({{9.5f, 1, 9.5f}, 0, 50, 3.0f});
    c.fight = f;
    return c;
}

TEST(CourseNavCheck, NamesTheCourseTheItemAndTheReason) {
    struct Case {
        const char* what;
        // A plain function pointer, so the edits can capture nothing and work only on the course
        // passed in.
        void (*edit)(CourseDef&);
        std::string problem;  // empty: no problem at all
    };
    const Case cases[] = {
        {"a good course", [](CourseDef&) {}, ""},
        {"TNT in the air",
         [](CourseDef& c) {
             // The island ends at x 12 and the islet begins at 18, so x 15 is 3 blocks from
             // either, well beyond the 0.9 allowed.
             c.fight->tnt[1] = {15, 1, 3};
         },
         "Level_5.json: fight.tnt[1]: off the navigation mesh (no walkable ground within 0.9 blocks)"},
        {"TNT inside a wall",
         [](CourseDef& c) {
             // The wall fills x 1 to 4 and z 8 to 11, with the TNT at (2.5, 9.5) in its middle,
             // 1.5 from each side.
             c.blocks.push_back({{1, 1, 8}, {3, 3, 3}, "stone"});
         },
         "Level_5.json: fight.tnt[1]: off the navigation mesh"},
        {"TNT on the islet",
         [](CourseDef& c) {
             // The islet's centre: good ground, but with a gap of 6 blocks before it.
             c.fight->tnt[0] = {21, 1, 3};
         },
         "Level_5.json: fight.tnt[0]: cannot be walked to from the start"},
        {"an enemy in the air",
         [](CourseDef& c) {
             c.fight->enemies[0].at = {15, 1, 9};
         },
         "Level_5.json: fight.enemies[0]: off the navigation mesh"},
        {"an enemy on the islet",
         [](CourseDef& c) {
             // The same spot gives another message for an enemy, whose walk is judged towards the
             // safe zone.
             c.fight->enemies[0].at = {21, 1, 3};
         },
         "Level_5.json: fight.enemies[0]: cannot walk into the safe zone"},
        {"the safe zone under lava",
         [](CourseDef& c) {
             c.deathAreas.push_back({{5, 0.5f, 5}, {6, 1, 6}});
         },
         "Level_5.json: fight.safeZoneAt: the safe zone's centre is off the navigation mesh"},
        {"no enemies", [](CourseDef& c) { c.fight->enemies.clear(); },
         "Level_5.json: fight.enemies: needs at least one enemy"},
        {"nothing to walk on", [](CourseDef& c) { c.blocks.clear(); },
         "Level_5.json: fight: the navigation mesh cannot be built: no geometry to walk on"},
    };
    for (const Case& k : cases) {
        // Built anew each time, so one case's edit never reaches the next.
        CourseDef c = Arena();
        k.edit(c);
        const std::vector<std::string> problems = CheckFightNav(c, "Level_5.json");
        if (k.problem.empty()) {
            EXPECT_TRUE(problems.empty()) << k.what << ": " << (problems.empty() ? "" : problems.front());
            continue;
        }
        ASSERT_FALSE(problems.empty()) << k.what;
        EXPECT_EQ(problems.front().rfind(k.problem, 0), 0u) << k.what << ": " << problems.front();
    }
}

TEST(CourseNavCheck, ParkourCoursesHaveNoFightToCheck) {
    CourseDef c = Arena();
    c.fight.reset();
    // Having no blocks is an error for a fight course; without a fight it must not matter.
    c.blocks.clear();
    EXPECT_TRUE(CheckFightNav(c, "x").empty());
}

}  // namespace
