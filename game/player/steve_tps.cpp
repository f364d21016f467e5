/*
 * Turns the model towards the stick's direction by smoothing a yaw angle kept in degrees, and
 * plays footsteps from the character's events. The yaw is read from the model once at Awake;
 * afterwards Update and TurnBy change it and write it back as the local rotation, so a rotation
 * set elsewhere is lost at the next turn.
 */
#include "game/player/steve_tps.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/clock.h"
#include "engine/input/input.h"
#include "game/sound/sound_utils.h"

namespace game::player {

float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    // Takes the shorter way round: from 350 to 10 the raw difference is -340, so delta becomes 20
    // and the target 370. The result may therefore lie outside 0 to 360.
    float delta = std::fmod(target - current, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    if (delta < -180.0f) delta += 360.0f;
    target = current + delta;
    if (deltaTime <= 0.0f) return current;
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float out = target + (change + temp) * decay;
    // Never overshoot the target.
    if ((target - current > 0.0f) == (out > target)) {
        out = target;
        velocity = 0.0f;
    }
    return out;
}

void Steve_TPS::Awake() {
    MonoBase::Awake();
    if (!FootStepSound) FootStepSound = &sound::SoundUtils::FootStep;
    if (engine::kit::Character* c = Character.Get()) {
        characterEvents_ += c->Landed.Subscribe([this] { FootStepSound(); });
        characterEvents_ += c->Jumped.Subscribe([this] { FootStepSound(); });
    }
    // Starting from the authored facing keeps the first turn from jumping; forward along +z is yaw
    // 0 and along +x is 90.
    const glm::vec3 f = transform().localRotation() * glm::vec3(0, 0, 1);
    yaw_ = glm::degrees(std::atan2(f.x, f.z));
}

void Steve_TPS::Update() {
    const engine::kit::Character* c = Character.Get();
    // The stick the character steers by: the left stick in the phone scheme, the keys else.
    const glm::vec2 stick = c ? c->moveValue() : engine::input::Input::Get().leftStick();
    glm::vec3 dir(stick.x, 0.0f, stick.y);
    // Leaving here keeps the last facing; a zero stick would otherwise give angle 0 and turn the
    // model forward.
    if (glm::length(dir) < 0.05f) return;  // at rest
    // Stick right (1, 0) gives 90 degrees, forward (0, 1) gives 0.
    const float target = glm::degrees(std::atan2(dir.x, dir.z));
    const float dt = engine::core::Clock::Exists() ? engine::core::Clock::Get().DeltaTime() : 0.0f;
    yaw_ = SmoothDampAngle(yaw_, target, turnSmoothVelocity, turnSmoothTime, dt);
    transform().SetLocalRotation(glm::angleAxis(glm::radians(yaw_), glm::vec3(0, 1, 0)));
}

void Steve_TPS::TurnBy(float degrees) {
    yaw_ += degrees;
    // Speed left over from an earlier turn would otherwise carry into the next smoothing step.
    turnSmoothVelocity = 0.0f;
    transform().SetLocalRotation(glm::angleAxis(glm::radians(yaw_), glm::vec3(0, 1, 0)));
}

void Steve_TPS::FootStep() {
    const engine::kit::Character* m = Movement.Get();
    if (m && glm::length(m->velocity()) > 0.1f && FootStepSound) FootStepSound();
}

}  // namespace game::player
