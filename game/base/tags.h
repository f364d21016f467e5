#pragma once
#include <string_view>

namespace game::frame {

// Scene-object tags by which items and enemies recognise what touched them (the player's
// bodies carry "Player").
struct Tags {
    static constexpr std::string_view Player = "Player";
    static constexpr std::string_view SafeZone = "SafeZone";
    static constexpr std::string_view Enemy = "Enemy";
};

// Physics layers of the player's world.
struct Layers {
    static constexpr int Default = 0;
    static constexpr int Player = 8;
    static constexpr int Enemy = 9;
    static constexpr int Item = 10;  // coins, chests, pickups: triggers and loose bodies
};

}  // namespace game::frame
