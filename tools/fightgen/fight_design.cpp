/*
 * Holds the fixed table of fight courses, from number 5 to 55 in steps of five, as plain data. The
 * fight generator reads a row's islands, materials, counts and seed, and the command-line tool
 * walks the rows in table order. The table is built on the first call and handed out by reference,
 * so callers share one copy that lives until the program ends.
 */
#include "tools/fightgen/fight_design.h"

namespace tools::fightgen {

using content::courses::Sky;

// Fights grow from one flat island with 3 TNT and a single chaser to five islands on three
// levels with 8 TNT and 6 chasers. Chasers stay slower than a sprint (5.6) and mostly slower
// than a walk (4.3), so reading the arena and keeping moving wins.
const std::vector<FightDesign>& FightDesigns() {
    // An island reads as grid x, grid z, level and size. The first one matters most: it holds the
    // player's start and the safe zone. Only islands in side-by-side cells get a bridge, so each
    // further island must touch another one. Neighbours here differ by at most one level, because
    // two levels would need 12 one-block steps and the gap between islands of 14 or 16 blocks is
    // only 8 to 10. Fields left out take the defaults of FightDesign, such as four cover pieces
    // per island.
    static const std::vector<FightDesign> designs = {
        {.number = 5, .title = "First Fight", .islands = {{0, 0, 0, 18}}, .tnt = 3, .enemies = 1, .enemySpeed = 2.8f,
         .coverPieces = 5, .seed = 5},
        {.number = 10, .title = "Stone Yard", .top = "cobble", .body = "stone", .cover = "stone", .accent = "planks",
         .islands = {{0, 0, 0, 20}}, .tnt = 3, .enemies = 2, .enemySpeed = 3.0f, .coverPieces = 7, .seed = 10},
        {.number = 15, .title = "Dune Raid", .top = "sand", .body = "sandstone", .bridge = "wood", .cover = "sandstone",
         .accent = "clay", .islands = {{0, 0, 0, 16}, {1, 0, 0, 16}}, .tnt = 4, .enemies = 2, .enemySpeed = 3.1f,
         .seed = 15},
        {.number = 20, .title = "Tower Steps", .top = "mossystone", .body = "stone", .cover = "brick",
         .islands = {{0, 0, 0, 16}, {1, 0, 1, 16}}, .tnt = 4, .enemies = 3, .enemySpeed = 3.2f, .seed = 20},
        {.number = 25, .title = "Frost Camp", .top = "snow", .body = "stone", .bridge = "ice", .cover = "ice",
         .accent = "wood", .islands = {{0, 0, 0, 16}, {1, 0, 0, 14}, {1, 1, 1, 14}}, .tnt = 5, .enemies = 3,
         .enemySpeed = 3.3f, .seed = 25},
        {.number = 30, .title = "Night Watch", .sky = Sky::Night, .top = "grass", .body = "darkstone", .cover = "crystal",
         .accent = "wool", .islands = {{0, 0, 0, 16}, {1, 0, 1, 14}, {0, 1, 1, 14}}, .tnt = 5, .enemies = 4,
         .enemySpeed = 3.4f, .seed = 30},
        {.number = 35, .title = "Magma Ring", .sky = Sky::Lava, .top = "darkstone", .body = "magma", .bridge = "metal",
         .cover = "brick", .accent = "magma", .islands = {{0, 0, 0, 16}, {1, 0, 1, 14}, {2, 0, 0, 16}}, .tnt = 6,
         .enemies = 4, .enemySpeed = 3.5f, .seed = 35},
        {.number = 40, .title = "Golden Keep", .top = "glass", .body = "gold", .bridge = "gold", .cover = "glass",
         .accent = "gold", .islands = {{0, 0, 0, 16}, {1, 0, 1, 14}, {1, 1, 2, 14}, {0, 1, 1, 14}}, .tnt = 6,
         .enemies = 5, .enemySpeed = 3.6f, .seed = 40},
        {.number = 45, .title = "Patchwork", .top = "clay", .body = "cobble", .bridge = "wood", .cover = "leaves",
         .accent = "wool", .islands = {{0, 0, 0, 16}, {1, 0, 0, 14}, {1, 1, 1, 14}, {0, 1, 1, 16}}, .tnt = 7,
         .enemies = 5, .enemySpeed = 3.7f, .seed = 45},
        {.number = 50, .title = "Dark Hold", .sky = Sky::Night, .top = "darkstone", .body = "stone", .bridge = "metal",
         .cover = "darkstone", .accent = "crystal",
         .islands = {{0, 0, 0, 16}, {1, 0, 1, 14}, {2, 0, 2, 14}, {1, 1, 1, 14}}, .tnt = 7, .enemies = 6,
         .enemySpeed = 3.8f, .seed = 50},
        {.number = 55, .title = "Last Stand", .sky = Sky::Lava, .top = "grass", .body = "stone", .bridge = "planks",
         .cover = "brick", .accent = "gold",
         .islands = {{0, 0, 0, 16}, {1, 0, 1, 14}, {1, 1, 2, 14}, {0, 1, 1, 14}, {2, 1, 1, 14}}, .tnt = 8,
         .enemies = 6, .enemySpeed = 3.9f, .seed = 55},
    };
    return designs;
}

}  // namespace tools::fightgen
