#pragma once
#include "engine/physics/rigidbody.h"
#include "engine/scene/handle.h"
#include "game/base/mono_base.h"

namespace game::level {

// A flying coin (pooled as "Coin_Claim"): thrown up by a chest or a fallen enemy, it flies
// to the player's body once 1.5 s have passed and goes back to the pool when it reaches
// it. It gives no gold; contacts before the magnet phase are ignored.
class Item_Coin_Claim : public frame::MonoBase {
  public:
    engine::scene::Handle<engine::physics::Rigidbody> Rigid;

    static constexpr double kMagnetDelay = 1.5;
    static constexpr float kMagnetSpeed = 30.0f;  // units per second
    // Bullet takes velocities, not impulses, for a pooled coin of any mass: the spin an
    // impulse of 200 about the up axis gives a small coin, capped so it still reads as a spin.
    static constexpr float kSpin = 20.0f;  // radians per second

    bool isMagnet() const { return _isMagnet; }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnTriggerEnter(engine::scene::Object& other) override;

    // Launches the coin: up at 8 to 12 units per second, a little sideways, spinning.
    void Action();

  private:
    frame::Routine Magnet();
    void SetFlying(bool physics);
    bool _isMagnet = false;
};

// Hands the trigger entries of a child volume to the Item_Coin_Claim of its parent (the
// coin's solid body and its pickup volume are separate colliders).
class CoinClaimTrigger : public engine::scene::Behaviour {
  public:
    void OnTriggerEnter(engine::scene::Object& other) override;
};

}  // namespace game::level
