#pragma once
#include <span>

#include "game/ui/ad_requests.h"

namespace game::ads {

class AdsInterContent;

// What a condition reads besides the stored progress and the placements' own flags: the
// hearts the run has left, which only the caller can see.
struct PlacementState {
    bool heartsShowAds = false;     // fewer than nine hearts
    bool heartsFirstLives = false;  // exactly nine
};

// One interstitial placement: the moment, its name (the placement operation's), and whether
// that moment may show an interstitial now. A condition may also clear a flag it owns.
struct PlacementRow {
    ui::InterPlacement placement;
    const char* name;
    bool (*condition)(AdsInterContent& ads, const PlacementState& state);
};

// Every placement, one row each, in the order of ui::InterPlacement.
std::span<const PlacementRow> PlacementTable();
const PlacementRow& PlacementOf(ui::InterPlacement placement);

}  // namespace game::ads
