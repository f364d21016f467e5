#pragma once
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/anim/animator.h"
#include "engine/core/signal.h"
#include "engine/scene/handle.h"
#include "game/base/mono_base.h"
#include "game/level/fight_targets.h"

namespace game::modes {

// The boss: from its creation it shoots a fireball at the player every 5 to 11 whole
// seconds; the egg kills it, in a slow-motion chain of explosions seen through its own
// camera, after which it reports itself defeated.
class ElderDragon : public frame::MonoBase, public level::IElderDragon {
  public:
    engine::scene::ObjectHandle Camera;                      // the cinematic camera of the death
    std::string Bullet = "EnemyBullet_FireBall";             // pooled template of the fireball
    engine::scene::ObjectHandle GunTip;                      // where fireballs leave the dragon
    std::vector<engine::scene::ObjectHandle> ExplosionList;  // shown one after another; at least one
    // The end of its death: the scene opens the victory (the course bot stops there).
    engine::core::Signal<> Defeated;

    static constexpr int kShootMin = 5;  // whole seconds between two fireballs, inclusive
    static constexpr int kShootMax = 11;
    static constexpr float kSlowMotion = 0.3f;                // time scale while it dies
    static constexpr double kExplosionStep = 0.5;             // game seconds between two explosions
    static constexpr double kCameraSeconds = 1.5;             // from the last explosion to the victory
    static constexpr glm::vec3 kAimHeight{0.0f, 1.0f, 0.0f};  // above the feet, without a rig

    void Awake() override;
    void OnDestroy() override;

    void Death() override;
    // Starts another shooting routine beside the running one.
    void Shoot();

    bool IsDeath() const { return _isDeath; }
    int index() const { return _index; }
    // Where a fireball is aimed: the player's aim point, at this moment.
    static std::optional<glm::vec3> AimPoint();

  private:
    frame::Routine Shooting();
    void Fire();
    frame::Routine ShowExplosion(std::size_t i);
    void EndSlowMotion();
    frame::Routine CameraRoutine();

    int _index = 0;
    bool _isDeath = false;
    bool _slowMotion = false;  // this dragon set the time scale and has not given it back
    engine::scene::Handle<engine::anim::Animator> _anim;
};

}  // namespace game::modes
