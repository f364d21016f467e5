#include "game/base/singleton_game.h"

#include <cstdio>
#include <cstdlib>

#include "engine/core/log.h"
#include "engine/scene/world.h"

namespace game::frame {

engine::scene::Behaviour* FindSingleton(std::type_index type, bool (*isA)(engine::scene::Behaviour*)) {
    if (!engine::scene::World::Exists()) return nullptr;
    return engine::scene::World::Get().FindFirstOfType(type, isA);
}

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
