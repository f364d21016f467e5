#pragma once
#include "game/base/mono_base.h"

namespace game::ui {

// A pane opened by a tab. It fills itself each time it is shown.
class TabContent : public frame::MonoBase {
  public:
    virtual void ShowContent() = 0;
    void OnEnable() override;
};

}  // namespace game::ui
