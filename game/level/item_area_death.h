#pragma once
#include "engine/scene/handle.h"
#include "game/base/death_cause.h"
#include "game/base/mono_base.h"

namespace game::level {

// An invisible, solid killing volume: every contact of the player kills (the player
// ignores deaths while already dead).
class Item_AreaDeath : public frame::MonoBase {
  public:
    engine::scene::Handle<engine::scene::Behaviour> Mesh;  // the area's renderer, switched off
    // What the death popup says: a fall, unless the area lies on lava.
    frame::DeathCause Cause = frame::DeathCause::Fell;

    void Awake() override;
    void OnCollisionEnter(const engine::scene::Collision& collision) override;
};

}  // namespace game::level
