#pragma once
#include <cstdint>

namespace game::frame {

// What killed the player, carried by the death from where it happened to the death popup,
// which says it in the player's words.
enum class DeathCause : std::int32_t {
    Fell = 0,  // into the void under the course, or any death area not over lava
    Caught,    // an enemy reached the player: a fight enemy's swing or a creature's touch
    Lava,      // a death area lying on lava
    Fireball,  // the boss's fireball
};

}  // namespace game::frame
