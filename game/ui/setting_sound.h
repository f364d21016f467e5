#pragma once
#include "game/ui/setting_switch.h"

namespace game::ui {

// Sound effects on and off.
class SettingSound : public SettingSwitch {
  protected:
    bool IsOn() const override;
    void TurnOn() override;
    void TurnOff() override;
};

}  // namespace game::ui
