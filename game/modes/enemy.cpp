/*
 * Turns a collision with the player into a kill event and plays one chosen animation state. Awake
 * stores a handle to the animator found among the children, and Start plays through it.
 */
#include "game/modes/enemy.h"

#include "game/base/tags.h"
#include "game/level/level_events.h"

namespace game::modes {

const char* Enemy::StateName(frame::GameEnum::EnemyAnimationType type) {
    using T = frame::GameEnum::EnemyAnimationType;
    switch (type) {
        case T::Idle:
            return "Idle";
        case T::Run:
            return "Run";
        case T::Attack:
            return "Attack";
        case T::Die:
            return "Die";
    }
    // Only a value outside the four cases gets here, and it plays as Idle.
    return "Idle";
}

void Enemy::Awake() {
    MonoBase::Awake();
    _anim = object().GetBehaviourInChildren<engine::anim::Animator>(true);
}

// After the animator's own Awake, which enters its default state.
void Enemy::Start() {
    if (engine::anim::Animator* anim = _anim.Get()) anim->Play(StateName(StartAnimation));
}

void Enemy::OnCollisionEnter(const engine::scene::Collision& collision) {
    if (!collision.other || !collision.other->CompareTag(frame::Tags::Player)) return;
    // With no LevelEvents instance the touch has no effect.
    if (auto* events = level::LevelEvents::Existing()) events->PlayerKilled.Raise(frame::DeathCause::Caught);
}

}  // namespace game::modes
