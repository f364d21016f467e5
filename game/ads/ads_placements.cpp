/*
 * Pairs each moment that could show an interstitial with its name and with a condition that says
 * whether it may do so now. PlacementOf uses the enum value as an index into kTable, so the rows
 * must follow the enum exactly. The conditions draw on stored progress, the hearts passed in by
 * the caller and the IsRate5Star flag, which some of them also change.
 */
#include "game/ads/ads_placements.h"

#include <array>
#include <cstddef>

#include "game/ads/ads_inter_content.h"
#include "game/save/game_models.h"

namespace game::ads {

namespace {

using P = ui::InterPlacement;
using S = PlacementState;

bool Always(AdsInterContent&, const S&) {
    return true;
}
// A MaxLevel of 1 still fails; 2 is the first value that passes.
bool PastFirstCourse(AdsInterContent&, const S&) {
    return frame::GameModels::GetData().MaxLevel > 1;
}
// A leaving button clears a fresh five-star rating: the next win may show its ad again.
bool ClearRating(AdsInterContent& ads, const S&) {
    // Evaluating the condition is what clears the flag, so call it only for a real request: merely
    // asking already changes PopupWin's next answer.
    ads.IsRate5Star = false;
    return true;
}

// Rows read as: placement, name, condition.
constexpr std::array kTable{
    PlacementRow{P::PopupWin, "Show_PopupWin",
                 [](AdsInterContent& ads, const S&) { return !ads.IsRate5Star; }},
    PlacementRow{P::PopupWinNext, "Show_PopupWinNext", &ClearRating},
    PlacementRow{P::PopupWinMenu, "Show_PopupWinMenu", &ClearRating},
    PlacementRow{P::PopupDie, "Show_PopupDie", [](AdsInterContent&, const S& s) { return s.heartsShowAds; }},
    PlacementRow{P::PopupDieMenu, "Show_PopupDieMenu",
                 [](AdsInterContent&, const S& s) { return s.heartsFirstLives; }},
    PlacementRow{P::PopupReborn, "Show_PopupReborn", &Always},
    PlacementRow{P::PopupPause, "Show_PopupPause", &Always},
    PlacementRow{P::PopupStartReward, "Show_PopupStartReward", &Always},
    PlacementRow{P::PopupElderDragon, "Show_PopupElderDragon", &Always},
    PlacementRow{P::ButtonElderDragon, "Show_ButtonElderDragon", &Always},
    PlacementRow{P::ButtonStart, "Show_ButtonStart", &PastFirstCourse},
    PlacementRow{P::PopupMap, "Show_PopupMap", &PastFirstCourse},
};

constexpr bool InEnumOrder() {
    for (std::size_t i = 0; i < kTable.size(); ++i)
        if (static_cast<std::size_t>(kTable[i].placement) != i) return false;
    return true;
}
// A row inserted or moved out of place stops the build here, before PlacementOf could return
// another placement's row.
static_assert(InEnumOrder(), "one row per placement, in the order of ui::InterPlacement");
static_assert(kTable.size() == static_cast<std::size_t>(P::PopupMap) + 1, "every placement has its row");

}  // namespace

std::span<const PlacementRow> PlacementTable() {
    return kTable;
}

// There is no range check: the argument must be a declared placement.
const PlacementRow& PlacementOf(ui::InterPlacement placement) {
    return kTable[static_cast<std::size_t>(placement)];
}

}  // namespace game::ads
