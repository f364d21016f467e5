#pragma once
#include <functional>
#include "engine/core/signal.h"

#include <glm/glm.hpp>

#include "engine/kit/character.h"
#include "engine/scene/handle.h"
#include "engine/tween/tweener.h"
#include "game/base/mono_base.h"

namespace game::player {

// On the first-person rig: bobs the visible hand and keeps a footstep rhythm while the
// player moves (as the character's moving callback says), footsteps on landing and jumping.
class Steve_FPS : public frame::MonoBase {
  public:
    engine::scene::Handle<engine::kit::Character> Character;
    engine::scene::Handle<engine::kit::Character> Movement;
    engine::scene::ObjectHandle Hand;
    glm::vec3 HandMovePosition{0.0f, -0.05f, 0.0f};
    std::function<void()> FootStepSound;  // the sound events unless a test listens instead

    // The rhythm's waits, in seconds: a step after each.
    static constexpr double kStepWaits[3] = {0.01, 0.2835, 0.566};

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnMoving(bool moving);

    bool isFootStep() const { return _isFootStep; }
    const engine::tween::Tween& handTween() const { return _tween; }

  private:
    frame::Routine Rhythm();

    engine::tween::Tween _tween;
    bool _isFootStep = false;
    bool subscribed_ = false;
    frame::RoutineHandle rhythm_;
    engine::core::Connections characterEvents_;
};

}  // namespace game::player
