#include "game/modes/enemy_fight.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/clock.h"
#include "game/base/pool_utils.h"
#include "game/level/item_coin_claim.h"
#include "game/level/level_events.h"

namespace game::modes {

namespace {
using level::LevelEvents;

// Subscribers answer through the reference; if nobody does, the player counts as alive.
bool PlayerDead() {
    bool dead = false;
    if (LevelEvents* events = LevelEvents::Existing()) events->AskPlayerDead.Raise(dead);
    return dead;
}
}  // namespace

void EnemyFight::Awake() {
    MonoBase::Awake();
    _agent = object().GetBehaviour<engine::nav::NavAgent>();
    _anim = object().GetBehaviourInChildren<engine::anim::Animator>(true);
    _post = transform().position();
    // It stands at its post until it first has somewhere to go: the crowd spends nothing on it,
    // nor does its reach test, whose finds count only once it has a target.
    if (engine::nav::NavAgent* a = _agent.Get()) a->SetAsleep(true);
    if (player::SphereCast* cast = CastAttack.Get()) {
        cast->SetEnabled(false);
        engine::scene::Handle<EnemyFight> self(this);
        _reach = cast->CastCallback.Subscribe([self](bool found) {
            if (EnemyFight* e = self.Get()) e->OnReach(found);
        });
    }
    StartCoroutine(Targeting(), "Targeting");
}

frame::Routine EnemyFight::Targeting() {
    if (ChaseDelay > 0.0f) co_await engine::routine::WaitSeconds(ChaseDelay);
    for (;;) {
        co_await engine::routine::WaitSeconds(kRetarget);
        if (PlayerDead()) continue;
        engine::scene::Transform* body = nullptr;
        if (LevelEvents* events = LevelEvents::Existing()) events->AskPlayerBody.Raise(body);
        _targetPlayer = body ? &body->object() : nullptr;
        if (body) Wake();
    }
}

void EnemyFight::Update() {
    if (_isDeath) return;
    engine::nav::NavAgent* a = _agent.Get();
    if (!a) return;
    if (PlayerDead()) {
        Wake();
        // Back to its post while the player is away; the next target turns it round.
        a->SetStopped(false);
        a->SetDestination(_post);
        glm::vec3 away = _post - transform().position();
        away.y = 0.0f;
        PlayOnce(glm::length(away) > kAtPost ? "Run" : "Idle");
        return;
    }
    if (engine::scene::Object* target = _targetPlayer.Get())
        a->SetDestination(target->transform().position());
}

void EnemyFight::Wake() {
    if (engine::nav::NavAgent* a = _agent.Get()) a->SetAsleep(false);
    if (player::SphereCast* cast = CastAttack.Get()) cast->SetEnabled(true);
}

void EnemyFight::PlayOnce(const char* state) {
    // Playing the current state again would restart it on every call.
    if (engine::anim::Animator* anim = _anim.Get(); anim && anim->currentState() != state)
        anim->Play(state, 0.1f);
}

void EnemyFight::OnReach(bool found) {
    if (_isDeath || PlayerDead() || !_targetPlayer.alive()) {
        _targetPlayer.Reset();
        return;
    }
    engine::nav::NavAgent* a = _agent.Get();
    if (!found) {
        if (a) a->SetStopped(false);
        // A swing plays out before the run takes over again.
        engine::anim::Animator* anim = _anim.Get();
        if (!anim || anim->currentState() != "Attack" || anim->stateTime() > 0.5f) PlayOnce("Run");
        return;
    }
    if (a) a->SetStopped(true);
    const double now = engine::core::Clock::Get().Time();
    if (now < _nextAttack) return;
    _nextAttack = now + AttackTime;
    if (engine::anim::Animator* anim = _anim.Get()) anim->Play("Attack", 0.05f);
    if (LevelEvents* events = LevelEvents::Existing()) events->PlayerKilled.Raise(frame::DeathCause::Caught);
}

void EnemyFight::Death() {
    // A second call would pay the reward and spawn the coins again.
    if (_isDeath) return;
    _isDeath = true;
    if (engine::nav::NavAgent* a = _agent.Get()) {
        a->SetStopped(true);
        a->SetSpeed(0.0f);
    }
    StopCoroutine("Targeting");
    StartCoroutine(Die(), "Die");
    // The whole reward is reported in one go, whatever number of coins is spawned below.
    if (LevelEvents* events = LevelEvents::Existing()) events->GoldCollected.Raise(CoinReward);
    const glm::vec3 at = transform().position();
    for (int i = 0; i < kDeathCoins; ++i)
        if (auto* coin =
                frame::PoolUtils::Spawn<level::Item_Coin_Claim>("Coin_Claim", at, glm::quat(1, 0, 0, 0)))
            coin->Action();
}

frame::Routine EnemyFight::Die() {
    co_await engine::routine::WaitSeconds(kDieDelay);
    if (engine::anim::Animator* anim = _anim.Get()) anim->Play("Die", 0.05f);
    // The body lies where it fell; the living walk over it rather than round it, and a
    // crowd blocked by its dead would never reach the player.
    if (engine::nav::NavAgent* a = _agent.Get()) a->SetEnabled(false);
    DeathCallback.Raise();
}

void EnemyFight::SetSpeed(float speed) {
    if (engine::nav::NavAgent* a = _agent.Get()) a->SetSpeed(speed);
}

}  // namespace game::modes
