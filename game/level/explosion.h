#pragma once
#include "game/base/mono_base.h"

namespace game::level {

// Carried by pooled one-shot effects: goes back to the pool `TimeDestroy` seconds after
// each spawn.
class Explosion : public frame::MonoBase {
  public:
    float TimeDestroy = 1.0f;

    void OnEnable() override;
    void OnDisable() override;

  private:
    frame::Routine ReturnLater();
};

}  // namespace game::level
