#pragma once
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "content/courses/course_def.h"

namespace content::courses {

// A course's par, the time for its third star: the course bot's time to the finish (or to the
// fight's or the boss's win) times kParFactor, rounded up to whole kParStep seconds. The bot
// runs without a wasted step, and a competent player takes 1.3 to 1.4 times its time, so a
// par asks for a clean, quick run without asking for the bot's own.
inline constexpr double kParFactor = 1.4;
inline constexpr int kParStep = 5;

inline int ParFromBotSeconds(double botSeconds) {
    const double seconds = std::max(1.0, botSeconds * kParFactor);
    return kParStep * static_cast<int>(std::ceil(seconds / kParStep - 1e-9));
}

// A course that can be won carries its par; the course check fails without one.
inline std::vector<std::string> CheckPar(const CourseDef& c, const std::string& source) {
    std::vector<std::string> out;
    if ((c.finish || c.fight || c.boss) && c.par <= 0)
        out.push_back(source + ": par: missing: write it with zarn-coursebot --write-par");
    return out;
}

}  // namespace content::courses
