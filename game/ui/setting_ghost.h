#pragma once
#include "game/ui/setting_switch.h"

namespace game::ui {

// The race against one's best run on and off.
class SettingGhost : public SettingSwitch {
  protected:
    bool IsOn() const override;
    void TurnOn() override;
    void TurnOff() override;
};

}  // namespace game::ui
