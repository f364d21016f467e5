#pragma once
#include <functional>

#include "game/base/mono_base.h"

namespace engine::input {
class Input;
}
namespace engine::scene {
class Object;
}

namespace game::ui {

// The keys players expect of a phone or a pad: the back button (the phone's, Escape, a
// pad's B) closes the top popup, or, with none up, does what the scene authors (the pause
// in a course, a quit question in the menu); a pad's Start does the scene's start action
// (the pause) when no popup is up.
class UI_BackKey : public frame::MonoBase {
  public:
    std::function<void()> WhenNoPopup;  // back with no popup up
    std::function<void()> OnStart;      // the pause key (a pad's Start) with no popup up
    std::function<void()> OnView;       // the view key with no popup up
    // A full-screen layer above every popup (an ad) while it is up, or null: the back key
    // presses its close button once it can be pressed and never reaches what lies under it.
    std::function<engine::scene::Object*()> OverlayUp;

    void Update() override;

    static bool BackPressed(const engine::input::Input& in);
    static bool StartPressed(const engine::input::Input& in);
};

}  // namespace game::ui
