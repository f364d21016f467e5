#pragma once
#include <string>
#include <vector>

#include "content/courses/course_def.h"

namespace tools::fightgen {

// One island of an arena on the layout grid (cells kCell blocks apart), with the height of
// its top above the first island's.
struct IslandPlan {
    int gx = 0, gz = 0;
    int level = 0;
    int size = 16;  // blocks across
};

// What one fight course is made of; the generator lays the blocks, cover and items out from
// it and its seed.
struct FightDesign {
    int number = 5;
    std::string title;
    content::courses::Sky sky = content::courses::Sky::Sunrise;
    std::string top = "grass", body = "dirt", bridge = "planks", cover = "cobble", accent = "wood";
    std::vector<IslandPlan> islands;
    int tnt = 3;
    int enemies = 1;
    float enemySpeed = 3.0f;  // blocks a second; the player walks 4.3 and sprints 5.6
    int enemyGold = 50;
    float attackTime = 1.0f;  // seconds between two swings of one enemy
    float reach = 0.55f;      // its reach's radius, blocks
    // The chasers come in waves: `pack` at a time, the first `firstWake` seconds after the
    // start, each next wave `waveGap` seconds after the one before.
    float firstWake = 0.0f;
    int pack = 1;
    float waveGap = 0.0f;
    int coverPieces = 4;  // per island
    unsigned seed = 1;
};

inline constexpr int kCell = 24;  // blocks between island centres on the layout grid

const std::vector<FightDesign>& FightDesigns();

}  // namespace tools::fightgen
