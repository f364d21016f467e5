#pragma once
#include <string>

#include "engine/scene/handle.h"
#include "engine/ui/pointer_handler.h"
#include "game/frame/mono_base.h"

namespace game::modes {

// The menu's Elder Gate: once the last numbered course is open it leads into the boss
// course; before that it explains how to open it. Gone once the dragon is beaten.
class UI_ButtonElderDragon : public frame::MonoBase, public engine::ui::PointerHandler {
  public:
    engine::scene::ObjectHandle Gate;  // the gate's picture

    void Awake() override;
    void HandlePointerDown(const engine::ui::PointerEvent& e) override;
    void OnPointerDown();

    static std::string LockedMessage();
};

}  // namespace game::modes
