#pragma once
#include "engine/scene/handle.h"
#include "engine/ui/text.h"
#include "game/ui/setting_base.h"

namespace game::ui {

// The interface scale selector: "<" 115 % ">" over the stored steps. A choice is stored and
// every screen is laid out at it at once, this one included.
class SettingInterfaceScale : public SettingBase {
  public:
    engine::scene::Handle<engine::ui::Text> TxtScale;

    void OnEnable() override { Show(); }
    void Show() override;
    void OnClickNext();
    void OnClickPrev();

  private:
    void Apply(int step);
};

}  // namespace game::ui
