#pragma once

namespace game::ads {

// The identifiers of the rewarded placements. A request carries its identifier and gets it
// back in the success callback; every requester acts only on its own.
struct AdsRewardID {
    static constexpr int Skin = 1;
    static constexpr int X3Gold = 2;
    static constexpr int Reborn = 3;
    static constexpr int PassLevel = 4;
    static constexpr int SkinClaim = 5;
    static constexpr int Animal = 6;
    static constexpr int ChallengeSkin = 7;
    static constexpr int SkinWatchs = 8;
};

}  // namespace game::ads
