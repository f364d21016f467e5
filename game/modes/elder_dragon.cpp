/*
 * Runs the boss's fight and death as routines. A shooting loop begun at creation waits, aims and
 * fires pooled fireballs until Death stops it. Death slows the clock and starts one explosion
 * routine per list entry; the last to finish restores the clock, plays the death animation and
 * starts the camera wait that ends in Defeated. _isDeath lets this happen once, and _slowMotion
 * records that the time scale still has to be given back.
 */
#include "game/modes/elder_dragon.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/scene/world.h"
#include "game/base/pool_utils.h"
#include "game/level/level_events.h"
#include "game/modes/enemy_bullet_fire_ball.h"
#include "game/sound/sound_utils.h"

namespace game::modes {

namespace {
void SetTimeScale(float scale) {
    if (engine::core::Clock::Exists()) engine::core::Clock::Get().SetTimeScale(scale);
}
}  // namespace

void ElderDragon::Awake() {
    MonoBase::Awake();
    _anim = object().GetBehaviourInChildren<engine::anim::Animator>(true);
    StartCoroutine(Shooting());
}

// NOTE: leaving the course in the middle of the slow motion (the pause popup's menu) must
// not carry the slow motion into the next scene.
void ElderDragon::OnDestroy() {
    // The flag limits the reset to the slow-motion stretch; destroyed at another time, the dragon
    // leaves the current time scale alone.
    if (_slowMotion) SetTimeScale(1.0f);
}

void ElderDragon::Shoot() {
    StartCoroutine(Shooting());
}

std::optional<glm::vec3> ElderDragon::AimPoint() {
    auto* events = level::LevelEvents::Existing();
    if (!events) return std::nullopt;
    engine::scene::Transform* target = nullptr;
    // The pointer goes out by reference for a subscriber to fill; it stays null when nobody
    // answers, and the body is asked for next.
    events->AskPlayerTarget.Raise(target);
    if (target) return target->position();
    engine::scene::Transform* body = nullptr;
    events->AskPlayerBody.Raise(body);
    if (body) return body->position() + kAimHeight;
    return std::nullopt;
}

frame::Routine ElderDragon::Shooting() {
    while (!_isDeath) {
        // The integer range leaves out its upper end, hence the + 1: Range(5, 12) gives 5 to 11.
        // The wait comes before the shot, so a new dragon does not fire at once.
        co_await engine::routine::WaitSeconds(engine::core::Random::Range(kShootMin, kShootMax + 1));
        Fire();
    }
}

void ElderDragon::Fire() {
    const engine::scene::Object* tip = GunTip.Get();
    const glm::vec3 from = tip ? tip->transform().position() : transform().position();
    const std::optional<glm::vec3> aim = AimPoint();
    if (!aim) return;
    const glm::vec3 to = *aim - from;
    // Normalising a vector of almost no length would give an unusable direction, so this shot is
    // skipped.
    if (glm::length(to) < 1e-4f) return;
    auto* ball = frame::PoolUtils::Spawn<EnemyBullet_FireBall>(Bullet, from, glm::quat(1, 0, 0, 0));
    if (!ball) return;
    ball->Action(glm::normalize(to));
    sound::SoundUtils::Shoot();
}

void ElderDragon::Death() {
    if (_isDeath) return;
    _isDeath = true;
    // Ends the shooting loops, including extra ones begun by Shoot. It must come before the
    // explosion routines start, or it would stop them too.
    StopAllCoroutines();
    if (Camera) Camera->SetActive(true);
    SetTimeScale(kSlowMotion);
    _slowMotion = true;
    for (std::size_t i = 0; i < ExplosionList.size(); ++i) StartCoroutine(ShowExplosion(i));
    // Without explosions to count, the chain would never reach its end.
    if (ExplosionList.empty()) EndSlowMotion();
    // Fireballs already in flight are put away with their dragon.
    for (EnemyBullet_FireBall* ball : engine::scene::World::Get().FindObjectsOfType<EnemyBullet_FireBall>())
        ball->object().SetActive(false);
}

frame::Routine ElderDragon::ShowExplosion(std::size_t i) {
    // Three entries wait 0, 0.5 and 1 game seconds; at a time scale of 0.3 that is about 0, 1.7
    // and 3.3 real seconds.
    co_await engine::routine::WaitSeconds(static_cast<double>(i) * kExplosionStep);
    if (const engine::scene::ObjectHandle& explosion = ExplosionList[i]) explosion->SetActive(true);
    // Counted even when the entry's object is gone, since the chain ends only when the count
    // equals the list's size.
    ++_index;
    sound::SoundUtils::TntExplosion();
    if (_index == static_cast<int>(ExplosionList.size())) EndSlowMotion();
}

void ElderDragon::EndSlowMotion() {
    SetTimeScale(1.0f);
    _slowMotion = false;
    if (engine::anim::Animator* anim = _anim.Get()) anim->Play("Die");
    // The clock is already back at 1, so the 1.5 s camera wait runs at normal speed.
    StartCoroutine(CameraRoutine());
}

frame::Routine ElderDragon::CameraRoutine() {
    co_await engine::routine::WaitSeconds(kCameraSeconds);
    if (Camera) Camera->SetActive(false);
    Defeated.Raise();
}

}  // namespace game::modes
