#pragma once
#include "engine/core/signal.h"
#include "engine/scene/handle.h"
#include "engine/ui/pointer_handler.h"
#include "engine/ui/text.h"
#include "game/base/mono_base.h"

namespace game::ui {

// The menu's play button: names the highest unlocked course and starts it the moment it is
// pressed (on the way down, not on release).
class UI_ButtonStart : public frame::MonoBase, public engine::ui::PointerHandler {
  public:
    engine::scene::Handle<engine::ui::Text> TxtLevel;

    void Awake() override;
    void HandlePointerDown(const engine::ui::PointerEvent& e) override;
    void OnPointerDown();

    engine::core::Signal<> Pressed;  // before the course loads
};

}  // namespace game::ui
