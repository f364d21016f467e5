/*
 * Draws a two-state switch and flips it on a click, asking the concrete class for the current
 * state instead of keeping one.
 */
#include "game/ui/setting_switch.h"

#include "engine/scene/object.h"

namespace game::ui {

void SettingSwitch::Place(bool on) {
    if (TxtOn) TxtOn->SetActive(false);
    if (TxtOff) TxtOff->SetActive(false);
    // The knob jumps; there is no tween.
    if (SwitchIcon) SwitchIcon->transform().SetLocalPosition(on ? PositionOn : PositionOff);
    if (engine::ui::Image* track = Track.Get()) track->color = on ? ColorOn : ColorOff;
    if (on && TxtOn) TxtOn->SetActive(true);
    if (!on && TxtOff) TxtOff->SetActive(true);
}

void SettingSwitch::Show() {
    Place(IsOn());
}

void SettingSwitch::OnClick() {
    if (IsOn()) {
        // Drawn from the state being entered, since IsOn still gives the old one until TurnOff has
        // run.
        Place(false);
        TurnOff();
    } else {
        Place(true);
        TurnOn();
    }
}

}  // namespace game::ui
