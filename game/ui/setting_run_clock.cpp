/*
 * Connects the shared switch to UI_RunClock, which is asked for the state each time.
 */
#include "game/ui/setting_run_clock.h"

#include "game/ui/ui_run_clock.h"

namespace game::ui {

bool SettingRunClock::IsOn() const {
    return UI_RunClock::IsOn();
}
void SettingRunClock::TurnOn() {
    UI_RunClock::SetOn(true);
}
void SettingRunClock::TurnOff() {
    UI_RunClock::SetOn(false);
}

}  // namespace game::ui
