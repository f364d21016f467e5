#include "game/modes/enemy_bullet_fire_ball.h"

#include "engine/core/clock.h"
#include "game/frame/pool_utils.h"
#include "game/level/level_seams.h"
#include "game/level/tags.h"

namespace game::modes {

void EnemyBullet_FireBall::Action(const glm::vec3& dir) {
    _isMove = true;
    _dir = dir;
    frame::PoolUtils::Despawn(object(), kLifeSeconds);
}

void EnemyBullet_FireBall::Update() {
    if (!_isMove) return;
    transform().SetPosition(transform().position() + _dir * Speed * engine::core::Clock::Get().DeltaTime());
}

void EnemyBullet_FireBall::OnTriggerEnter(engine::scene::Object& other) {
    if (!other.CompareTag(level::Tags::Player)) return;
    level::LevelSeams::Call(level::LevelSeams::PlayerDeath);
    frame::PoolUtils::Despawn(object());
}

void EnemyBullet_FireBall::OnDisable() { _isMove = false; }

}  // namespace game::modes
