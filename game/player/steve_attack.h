#pragma once
#include "engine/anim/animator.h"
#include "engine/scene/handle.h"
#include "game/base/singleton_game.h"
#include "game/player/sphere_cast.h"

namespace game::player {

// The player's attack: an animation only; enemies die in the safe zone, not by it.
class SteveAttack : public frame::SingletonGame<SteveAttack> {
  public:
    engine::scene::Handle<SphereCast> CastAttack;
    engine::scene::Handle<engine::anim::Animator> Anim;

    void Attack() {
        if (engine::anim::Animator* anim = Anim.Get()) anim->SetTrigger("Attack");
    }
};

}  // namespace game::player
