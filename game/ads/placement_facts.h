#pragma once
#include <functional>

namespace game::ads {

// What the interstitial placements need to know of the HUD, which sits above them: how many
// hearts the run has left. The HUD plugs these in when it starts. An unplugged fact reads as
// "condition not met", so its placement shows nothing rather than guessing.
struct PlacementFacts {
    static inline std::function<bool()> heartsShowAds;     // fewer than 9 hearts left
    static inline std::function<bool()> heartsFirstLives;  // exactly 9 hearts left
};

}  // namespace game::ads
