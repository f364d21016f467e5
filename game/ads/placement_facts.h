#pragma once
#include <functional>

namespace game::ads {

// What the interstitial placements need to know of the rest of the game: the highest
// unlocked course (the save models) and how many hearts the run has left (the HUD). The
// owners of those facts plug them in at start-up. An unplugged fact reads as "condition not
// met", so its placement shows nothing rather than guessing.
struct PlacementFacts {
    static inline std::function<int()> maxLevel;           // GameData.MaxLevel
    static inline std::function<bool()> heartsShowAds;     // fewer than 9 hearts left
    static inline std::function<bool()> heartsFirstLives;  // exactly 9 hearts left
};

}  // namespace game::ads
