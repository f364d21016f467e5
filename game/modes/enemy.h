#pragma once
#include "engine/anim/animator.h"
#include "engine/scene/handle.h"
#include "game/base/game_enum.h"
#include "game/base/mono_base.h"

namespace game::modes {

// A standing creature: plays one animation for ever and kills the player who bumps into it.
class Enemy : public frame::MonoBase {
  public:
    frame::GameEnum::EnemyAnimationType StartAnimation = frame::GameEnum::EnemyAnimationType::Idle;

    void Awake() override;
    void Start() override;
    void OnCollisionEnter(const engine::scene::Collision& collision) override;

    static const char* StateName(frame::GameEnum::EnemyAnimationType type);

  private:
    engine::scene::Handle<engine::anim::Animator> _anim;
};

}  // namespace game::modes
