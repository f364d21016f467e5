#pragma once
#include <string>
#include <vector>

#include "content/courses/course_def.h"
#include "tools/fightgen/fight_design.h"

namespace tools::fightgen {

// Lays out a fight course from its design: islands with a body and an underside, bridges
// (with steps where levels differ), cover, TNT, the safe zone, enemies, coins and a chest,
// and a killing floor far below. Tries further seeds until the course passes the navigation
// check; `problems` holds the last check's complaints when none does.
content::courses::CourseDef GenerateFight(const FightDesign& design, std::vector<std::string>& problems);

}  // namespace tools::fightgen
