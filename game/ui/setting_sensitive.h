#pragma once
#include <string>

#include "engine/scene/handle.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/ui/setting_base.h"

namespace game::ui {

// The look sensitivity slider; its value is the stored sensitivity, its text ten times it.
class SettingSensitive : public SettingBase {
  public:
    engine::scene::Handle<engine::ui::Slider> Slider;
    engine::scene::Handle<engine::ui::Text> TxtSensitive;

    void Show() override;
    // The slider's value changed.
    void OnChange();

    // Ten times the sensitivity, to the nearest whole number, a half going to the even one.
    static std::string SensitiveText(float sensitive);
};

}  // namespace game::ui
