/*
 * Flies a pooled object along a fixed direction and raises the player's death on touch. Action
 * must be called after each enabling, because OnDisable clears the flag without which Update does
 * nothing.
 */
#include "game/modes/enemy_bullet_fire_ball.h"

#include "engine/core/clock.h"
#include "game/base/pool_utils.h"
#include "game/base/tags.h"
#include "game/level/level_events.h"

namespace game::modes {

void EnemyBullet_FireBall::Action(const glm::vec3& dir) {
    _isMove = true;
    _dir = dir;
    frame::PoolUtils::Despawn(object(), kLifeSeconds);
}

void EnemyBullet_FireBall::Update() {
    if (!_isMove) return;
    // Scaled by frame time: at Speed 12 a 0.05 s frame covers 0.6 units.
    transform().SetPosition(transform().position() + _dir * Speed * engine::core::Clock::Get().DeltaTime());
}

void EnemyBullet_FireBall::OnTriggerEnter(engine::scene::Object& other) {
    if (!other.CompareTag(frame::Tags::Player)) return;
    if (auto* events = level::LevelEvents::Existing())
        events->PlayerKilled.Raise(frame::DeathCause::Fireball);
    frame::PoolUtils::Despawn(object());
}

void EnemyBullet_FireBall::OnDisable() {
    _isMove = false;
}

}  // namespace game::modes
