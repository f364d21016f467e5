/*
 * Fits the ghost race's flag to the switch by inverting it: on means not off.
 */
#include "game/ui/setting_ghost.h"

#include "game/level/ghost_race.h"

namespace game::ui {

bool SettingGhost::IsOn() const {
    return !level::GhostRace::IsOff();
}
void SettingGhost::TurnOn() {
    level::GhostRace::SetOff(false);
}
void SettingGhost::TurnOff() {
    level::GhostRace::SetOff(true);
}

}  // namespace game::ui
