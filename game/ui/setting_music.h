#pragma once
#include "game/ui/setting_switch.h"

namespace game::ui {

// Music on and off. Off stops what plays at once; on is silent until music is next asked for.
class SettingMusic : public SettingSwitch {
  protected:
    bool IsOn() const override;
    void TurnOn() override;
    void TurnOff() override;
};

}  // namespace game::ui
