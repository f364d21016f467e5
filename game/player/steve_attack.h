#pragma once
#include "engine/scene/handle.h"
#include "game/frame/singleton_game.h"
#include "game/player/player_hooks.h"
#include "game/player/sphere_cast.h"

namespace game::player {

// The player's attack: an animation only; enemies die in the safe zone, not by it.
class SteveAttack : public frame::SingletonGame<SteveAttack> {
public:
    engine::scene::Handle<SphereCast> CastAttack;
    AnimatorLink Anim;

    void Attack() { Anim.SetTrigger("Attack"); }
};

}  // namespace game::player
