#include "game/frame/singleton_game.h"

#include <cstdio>
#include <cstdlib>

#include "engine/core/log.h"

namespace game::frame {

void ReportMissingSingleton(const std::string& type, bool& reported) {
    const std::string line =
        "[SingletonGame] - no " + type + " in the loaded scenes: the scene must build one";
#ifndef NDEBUG
    static_cast<void>(reported);
    // A development build stops where the fault is, not later where a null shows up.
    std::fprintf(stderr, "%s\n", line.c_str());
    std::abort();
#else
    if (reported) return;
    reported = true;
    engine::core::Log(line);
#endif
}

}  // namespace game::frame
