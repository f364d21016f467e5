#pragma once
#include <string>

#include "engine/core/signal.h"
#include "engine/scene/handle.h"
#include "engine/ui/pointer_handler.h"
#include "game/base/mono_base.h"
#include "game/ui/ad_requests.h"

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

    ui::AdRequests Ads;
    engine::core::Signal<const std::string&> Locked;  // the gate is shut: why
};

}  // namespace game::modes
