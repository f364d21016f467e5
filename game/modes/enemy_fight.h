#pragma once
#include "engine/anim/animator.h"
#include "engine/core/signal.h"
#include "engine/nav/nav_agent.h"
#include "engine/scene/handle.h"
#include "game/base/mono_base.h"
#include "game/level/fight_targets.h"
#include "game/player/sphere_cast.h"

namespace game::modes {

// A chasing enemy of a fight course. It walks the course's navigation mesh towards the
// player's active body, kills on reach (no more often than AttackTime) and dies, with its
// gold, when it walks into the safe zone. The target is taken again every second, so it
// follows whichever rig is active and lets go while the player is dead; it then walks back
// to its post, so a reborn player does not find it standing where it fell. It joins the hunt
// ChaseDelay seconds after the course starts, so the chasers of a big fight come in waves.
class EnemyFight : public frame::MonoBase, public level::IEnemyFight {
  public:
    engine::scene::Handle<player::SphereCast> CastAttack;
    float AttackTime = 1.0f;  // seconds
    float ChaseDelay = 0.0f;  // seconds before its first target, on top of the first retarget
    int CoinReward = 50;
    engine::core::Signal<> DeathCallback;

    static constexpr int kDeathCoins = 6;
    static constexpr double kDieDelay = 0.1;
    static constexpr double kRetarget = 1.0;
    static constexpr float kAtPost = 0.5f;  // blocks: back at its post, it stands

    void Awake() override;
    void Update() override;

    void Death() override;
    void SetSpeed(float speed);

    bool isDeath() const { return _isDeath; }
    bool hasTarget() const { return _targetPlayer.alive(); }
    engine::nav::NavAgent* agent() const { return _agent.Get(); }

  private:
    void OnReach(bool found);
    frame::Routine Targeting();
    frame::Routine Die();
    void PlayOnce(const char* state);
    void Wake();

    engine::scene::Handle<engine::nav::NavAgent> _agent;
    engine::scene::ObjectHandle _targetPlayer;
    engine::scene::Handle<engine::anim::Animator> _anim;
    double _nextAttack = 0.0;
    glm::vec3 _post{0.0f};
    bool _isDeath = false;
    engine::scene::Handle<player::SphereCast> _listening;
    engine::core::Connection _reach;
};

}  // namespace game::modes
