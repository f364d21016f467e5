#pragma once
#include <functional>
#include "engine/core/signal.h"

#include "engine/kit/character.h"
#include "engine/scene/handle.h"
#include "game/base/singleton_game.h"

namespace game::player {

// On the third-person rig's visible model: turns the model to face the way it is steered
// (relative to the rig, sideways and backwards too; at rest it keeps its last facing) and
// plays footsteps on landing and jumping.
class Steve_TPS : public frame::SingletonGame<Steve_TPS> {
  public:
    engine::scene::Handle<engine::kit::Character> Character;
    engine::scene::Handle<engine::kit::Character> Movement;  // the kit's movement (velocity)
    float turnSmoothVelocity = 0.0f;
    float turnSmoothTime = 0.01f;
    // The footstep sound; the sound events unless a test listens instead.
    std::function<void()> FootStepSound;

    void Awake() override;
    void Update() override;
    // A footstep when moving (authored events call it).
    void FootStep();
    // Turns the model by `degrees` against its rig, at once (the rig turned the other way).
    void TurnBy(float degrees);

  private:
    float yaw_ = 0.0f;
    engine::core::Connections characterEvents_;
};

// The engine's critically damped angle smoothing (degrees), as cameras and turning use.
float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float deltaTime);

}  // namespace game::player
