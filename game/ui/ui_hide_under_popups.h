#pragma once
#include "game/base/mono_base.h"

namespace game::ui {

// On a canvas of passing hints (teaching banners, the first-course box): the canvas is not
// drawn while any popup is up, so a popup never shows stale hints behind it. Only the
// drawing stops: the hints' own timers go on (or wait with a held game).
class UI_HideUnderPopups : public frame::MonoBase {
  public:
    void LateUpdate() override;
};

}  // namespace game::ui
