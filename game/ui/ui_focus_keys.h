#pragma once
#include <functional>

#include "engine/scene/handle.h"
#include "engine/ui/focus_navigator.h"
#include "game/base/mono_base.h"

namespace engine::input {
class Input;
}

namespace game::ui {

// Works the screens by keyboard and pad: the arrows, a pad's D-pad or left stick move the
// focus, Tab and Shift+Tab go through it in reading order, A, Enter or Space press. The focus
// lives in the top popup, or on the whole screen with none up; a pointer or a finger hides
// the frame. In a course the same keys steer the player, so there it works only over popups.
class UI_FocusKeys : public frame::MonoBase {
  public:
    // True: the keys steer the screen only while a popup is up (a course).
    bool OnlyOverPopups = false;
    // A full-screen layer above every popup (an ad) while it is up, or null.
    std::function<engine::scene::Object*()> OverlayUp;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    engine::ui::FocusNavigator* navigator() const { return _navigator.Get(); }
    // This frame's requests as the bindings read them.
    static engine::ui::FocusInput Read(const engine::input::Input& in);
    static UI_FocusKeys* Existing();

  private:
    engine::scene::Object* Scope() const;
    engine::scene::Handle<engine::ui::FocusNavigator> _navigator;
};

}  // namespace game::ui
