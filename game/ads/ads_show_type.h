#pragma once
#include <cstdint>

namespace game::ads {

// How placements turn into interstitials (stored as a 32-bit integer).
enum class AdsShowType : std::int32_t {
    Direct = 0,        // placements show an interstitial directly
    Event = 1,         // interstitials come only from ShowInterEvent
    Interspersed = 2,  // only from ShowInterInterspersed, alternating between the two kinds
};

}  // namespace game::ads
