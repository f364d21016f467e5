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
    float enemySpeed = 3.0f;
    int enemyGold = 50;
    int coverPieces = 4;  // per island
    unsigned seed = 1;
};

inline constexpr int kCell = 24;  // blocks between island centres on the layout grid

const std::vector<FightDesign>& FightDesigns();

}  // namespace tools::fightgen
