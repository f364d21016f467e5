#pragma once
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/signal.h"
#include "engine/kit/character.h"
#include "engine/render/material.h"
#include "engine/render/model_renderer.h"
#include "engine/scene/handle.h"
#include "game/base/death_cause.h"
#include "game/base/game_enum.h"
#include "game/base/singleton_game.h"

namespace game::player {

// The player object: chooses the rig (third or first person) and hands the character over
// between them, dresses both bodies in the equipped skin, holds the rebirth point, performs
// death and rebirth, holds the look sensitivities and names the input scheme, whose mapping
// it gives to both rigs' characters.
class SteveController : public frame::SingletonGame<SteveController> {
  public:
    using ViewTypeEnum = frame::GameEnum::ViewType;
    using ControllerTypeEnum = frame::GameEnum::ControllerType;

    ControllerTypeEnum ControllerType = ControllerTypeEnum::Keyboard;

    // Asked each frame in the keyboard scheme: a screen covers the game and wants the pointer.
    engine::core::Signal<bool&> AskCovered;
    ViewTypeEnum ViewType = ViewTypeEnum::ThirdPerson;
    engine::scene::ObjectHandle ThirdPerson;
    engine::scene::ObjectHandle ThirdPersonBody;
    engine::scene::ObjectHandle FirstPerson;
    engine::scene::ObjectHandle FirstPersonBody;
    static constexpr float kWinPitch = -12.0f;  // degrees the win's camera looks down
    float PitchSensitive = 1.0f;
    float YawSensitive = 1.0f;
    engine::scene::Handle<engine::anim::Animator> Anim;
    engine::scene::ObjectHandle CamTps;
    engine::scene::ObjectHandle CamFps;
    engine::scene::ObjectHandle TargetBodyTps;
    engine::scene::ObjectHandle TargetBodyFps;
    engine::scene::Handle<engine::render::ModelRenderer> BodyThirdPersonRenderer;
    engine::scene::Handle<engine::render::ModelRenderer> BodyFirstPersonRenderer;
    std::vector<engine::render::MaterialPtr> SkinList;

    float CurrentPitch() const { return currentPitch_; }
    void SetCurrentPitch(float v) { currentPitch_ = v; }
    float CurrentYaw() const { return currentYaw_; }
    void SetCurrentYaw(float v) { currentYaw_ = v; }
    engine::scene::Object* Cam() const { return cam_.Get(); }
    engine::scene::Object* Body() const { return body_.Get(); }
    engine::scene::Object* TargetBody() const { return targetBody_.Get(); }

    bool IsMobile() const { return ControllerType == ControllerTypeEnum::Mobile; }
    bool IsKeyboard() const { return ControllerType == ControllerTypeEnum::Keyboard; }
    bool IsBlueStack() const { return ControllerType == ControllerTypeEnum::BlueStack; }
    bool IsDeath() const { return _isDeath; }
    // The course is won: input no longer moves the body, for good in this run.
    bool IsFinished() const { return _isFinished; }

    void Awake() override;
    void Update() override;

    void SetViewType(ViewTypeEnum type);
    void UpdateCameraView(int index);
    void UpdateSensitivity(float ratio);
    void SetSkin();
    void SetBeginPosition(engine::scene::Object& t);
    void SetCheckPoint(engine::scene::Object& p);
    // Kills the body once; the cause is what the death popup says (a fall when nobody says).
    void Death(frame::DeathCause cause = frame::DeathCause::Fell);
    void Reborn();
    void Finish();

    engine::scene::Object* currentCheckPoint() const { return _currentCheckPoint.Get(); }
    // The kit's character of the active rig, or null.
    engine::kit::Character* ActiveCharacter() const;

    // The scheme's input step, given to both rigs' characters.
    engine::kit::MoveInput MoveStep(engine::kit::Character& character);
    engine::kit::LookInput LookStep(engine::kit::Character& character);

  private:
    void WireCharacter(engine::scene::Object* rig);
    // Both rigs' characters take input only while the body is alive and the course not won.
    void ApplyInputLock();

    float currentPitch_ = 1.0f;
    float currentYaw_ = 1.0f;
    engine::scene::ObjectHandle cam_, body_, targetBody_;
    engine::scene::ObjectHandle _currentCheckPoint;
    std::uint64_t _bindingsVersion = 0;
    // Blocks of fall that make a landing rumble; the flight's top so far.
    static constexpr float kRumbleFall = 4.0f;
    // Seconds to jump after leaving an edge with the assist (the kit's own is 0.1).
    static constexpr float kLongCoyoteTime = 0.22f;
    float _airTop = 0.0f;
    bool _wasGrounded = true;
    bool _isDeath = false;
    bool _isFinished = false;
};

}  // namespace game::player
