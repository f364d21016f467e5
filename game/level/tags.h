#pragma once

namespace game::level {

// The scene-object tags by which items and enemies recognise what touched them.
struct Tags {
    static constexpr const char* Player = "Player";
    static constexpr const char* SafeZone = "SafeZone";
    static constexpr const char* Enemy = "Enemy";
};

}  // namespace game::level
