#pragma once
#include <string>

#include "engine/core/signal.h"
#include "engine/scene/handle.h"
#include "game/base/mono_base.h"

namespace game::level {

// The water beside a magma fire of the boss course: touching it puts the fire out. Each
// water counts once: the boss course waits for one count per fire, so a second touch
// (the player still standing in it, or coming back) does nothing.
class Item_Water : public frame::MonoBase {
  public:
    engine::scene::ObjectHandle Fire;
    std::string Explosion = "vfx_tnt_explosion";
    engine::core::Signal<> WaterCallback;

    static constexpr float kExplosionSeconds = 1.0f;

    bool isUsed() const { return _isUsed; }

    void OnTriggerEnter(engine::scene::Object& other) override;

  private:
    bool _isUsed = false;
};

}  // namespace game::level
