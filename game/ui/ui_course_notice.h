#pragma once
#include "game/base/mono_base.h"

namespace game::ui {

// In the menu: tells the player, with a one-button message box, that the course they asked
// for could not be loaded (GameManager.CourseNotice), once.
class UI_CourseNotice : public frame::MonoBase {
  public:
    static constexpr const char* kTitle = "common.notice";
    void Start() override;
};

}  // namespace game::ui
