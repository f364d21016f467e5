#include "game/progression/star_rules.h"

#include <bit>

namespace game::progression {

int StarRules::Earned(const StarRun& run) {
    int stars = kFinished;
    if (run.heartsLost <= 0) stars |= kNoHeartLost;
    // A par reached exactly counts: the clock shows whole seconds, so does the par.
    if (run.par > 0 && run.seconds <= run.par) stars |= kWithinPar;
    return stars;
}

int StarRules::Count(int stars) {
    return std::popcount(static_cast<unsigned>(stars & kAll));
}

}  // namespace game::progression
