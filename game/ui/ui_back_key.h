#pragma once
#include <functional>

#include "game/frame/mono_base.h"

namespace engine::input {
class Input;
}

namespace game::ui {

// The keys players expect of a phone or a pad: the back button (the phone's, Escape, a
// pad's B) closes the top popup, or, with none up, does what the scene authors (the pause
// in a course, a quit question in the menu); a pad's Start does the scene's start action
// (the pause) when no popup is up.
class UI_BackKey : public frame::MonoBase {
  public:
    std::function<void()> WhenNoPopup;  // back with no popup up
    std::function<void()> OnStart;      // a pad's Start with no popup up

    void Update() override;

    static bool BackPressed(const engine::input::Input& in);
    static bool StartPressed(const engine::input::Input& in);
};

}  // namespace game::ui
