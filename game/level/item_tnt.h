#pragma once
#include "engine/core/signal.h"
#include "game/base/mono_base.h"

namespace game::level {

// A TNT block of a fight course: the player picks it up; the fight course counts it
// through `ClaimCallback`.
class Item_Tnt : public frame::MonoBase {
  public:
    engine::core::Signal<> ClaimCallback;

    void OnTriggerEnter(engine::scene::Object& other) override;
};

}  // namespace game::level
