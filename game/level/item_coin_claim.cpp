/*
 * Drives a chest's flying coin through two phases, split by `_isMagnet`: first physics throws it
 * up, then it homes in on the player until its pickup volume touches them. Action starts the throw
 * and the timer, Magnet switches phase, and OnTriggerEnter returns the coin to the pool. No gold
 * is added here.
 */
#include "game/level/item_coin_claim.h"

#include "game/save/zarn_save.h"

#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "game/base/pool_utils.h"
#include "game/base/tags.h"
#include "game/level/level_events.h"
#include "game/sound/sound_utils.h"

namespace game::level {

using frame::Tags;

// Pooled coins come back with their body switched off by the last magnet phase, so both parts are
// reset.
void Item_Coin_Claim::OnEnable() {
    _isMagnet = false;
    SetFlying(true);
}

void Item_Coin_Claim::OnDisable() {
    _isMagnet = false;
}

void Item_Coin_Claim::SetFlying(bool physics) {
    // In the magnet phase the coin flies straight through everything, so its solid body
    // leaves the world; the pickup volume (a child) stays.
    if (auto* rb = Rigid.Get()) rb->SetEnabled(physics);
    if (auto* solid = object().GetBehaviour<engine::physics::SphereCollider>()) solid->SetEnabled(physics);
}

void Item_Coin_Claim::Action() {
    using engine::core::Random;
    if (auto* rb = Rigid.Get()) {
        const float x = Random::Range(-1.0f, 1.0f);
        const float y = Random::Range(8.0f, 12.0f);
        const float z = Random::Range(-1.0f, 1.0f);
        rb->SetVelocity({x, y, z});
        rb->SetAngularVelocity({0.0f, frame::ZarnSave::IsReducedMotion() ? 0.0f : kSpin, 0.0f});
    }
    // Restarting by name keeps a single timer per coin.
    StopCoroutine("Magnet");
    StartCoroutine(Magnet(), "Magnet");
}

frame::Routine Item_Coin_Claim::Magnet() {
    co_await engine::routine::WaitSeconds(kMagnetDelay);
    // Physics stops first, so the body does not work against the positions Update sets.
    SetFlying(false);
    _isMagnet = true;
}

void Item_Coin_Claim::Update() {
    if (!_isMagnet) return;
    LevelEvents* events = LevelEvents::Existing();
    if (!events) return;
    engine::scene::Transform* body = nullptr;
    events->AskPlayerBody.Raise(body);
    if (!body) return;
    const glm::vec3 from = transform().position();
    const glm::vec3 to = body->position();
    const glm::vec3 d = to - from;
    const float len = glm::length(d);
    const float step = kMagnetSpeed * engine::core::Clock::Get().DeltaTime();
    // Landing on the target when it is within one step prevents overshooting, and also avoids
    // dividing by a zero length.
    transform().SetPosition(len <= step ? to : from + d * (step / len));
}

void Item_Coin_Claim::OnTriggerEnter(engine::scene::Object& other) {
    // Touches during the throw are ignored, so a coin spawned next to the player is still seen
    // flying.
    if (!_isMagnet || !other.CompareTag(Tags::Player) || !object().activeSelf()) return;
    frame::PoolUtils::Spawn("vfx_coin", transform().position(), glm::quat(1, 0, 0, 0));
    sound::SoundUtils::CoinCollect();
    _isMagnet = false;
    frame::PoolUtils::Despawn(object());
}

// Passes the child volume's entry on to the coin on its parent, whose own checks decide whether it
// counts.
void CoinClaimTrigger::OnTriggerEnter(engine::scene::Object& other) {
    if (engine::scene::Object* parent = object().parent())
        if (auto* coin = parent->GetBehaviour<Item_Coin_Claim>()) coin->OnTriggerEnter(other);
}

}  // namespace game::level
