#pragma once
#include "game/ui/setting_switch.h"

namespace game::ui {

// The HUD's run clock on and off (off on a fresh install).
class SettingRunClock : public SettingSwitch {
  protected:
    bool IsOn() const override;
    void TurnOn() override;
    void TurnOff() override;
};

}  // namespace game::ui
