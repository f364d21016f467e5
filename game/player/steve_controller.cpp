#include "game/player/steve_controller.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "game/player/player_callback.h"
#include "game/player/steve_tps.h"
#include "game/save/key_bindings.h"
#include "game/save/zarn_save.h"
#include "game/sound/sound_utils.h"

namespace game::player {

using engine::kit::Character;
using engine::kit::LookInput;
using engine::kit::LookKind;
using engine::kit::MoveInput;

namespace {
// The equipped skin id; 0 before the save document exists.
int EquippedSkin() {
    const auto& skins = frame::ZarnSave::ZarnConfig.SkinData;
    return skins ? skins->EquipId : 0;
}
}  // namespace

void SteveController::Awake() {
    MonoBase::Awake();
    WireCharacter(ThirdPersonBody.Get());
    WireCharacter(FirstPerson.Get());
    SetViewType(frame::ZarnSave::GetSettingCameraIndex() == 0 ? ViewTypeEnum::ThirdPerson
                                                              : ViewTypeEnum::FirstPerson);
    currentPitch_ = PitchSensitive;
    currentYaw_ = YawSensitive;
    // The stored setting holds from the first frame of every course, not only once changed.
    if (frame::ZarnSave::HasSensitive()) UpdateSensitivity(frame::ZarnSave::GetSensitive() - 0.5f);
    _currentCheckPoint = &object();
    SetSkin();
    // The phone scheme on a desktop, and the emulator's, take the mouse for a finger.
    if (engine::input::Input::Exists()) engine::input::Input::Get().SetMouseActsAsFinger(!IsKeyboard());
}

void SteveController::WireCharacter(engine::scene::Object* rig) {
    Character* c = rig ? rig->GetBehaviour<Character>() : nullptr;
    if (!c) return;
    c->moveInputStep = [this](Character& ch) { return MoveStep(ch); };
    c->lookInputStep = [this](Character& ch) { return LookStep(ch); };
    c->inputActions = frame::KeyBindings::Actions();
    using Assist = frame::ZarnSave::Assist;
    c->sprintToggle = frame::ZarnSave::IsAssist(Assist::SprintToggle);
    c->coyoteTime =
        frame::ZarnSave::IsAssist(Assist::LongCoyote) ? kLongCoyoteTime : engine::kit::envelope::kCoyoteTime;
    c->autoJump = frame::ZarnSave::IsAssist(Assist::AutoJump);
    _bindingsVersion = frame::KeyBindings::Version();
}

Character* SteveController::ActiveCharacter() const {
    engine::scene::Object* rig =
        ViewType == ViewTypeEnum::FirstPerson ? FirstPerson.Get() : ThirdPersonBody.Get();
    return rig && rig->activeInHierarchy() ? rig->GetBehaviour<Character>() : nullptr;
}

MoveInput SteveController::MoveStep(Character& character) {
    const engine::input::Input& in = engine::input::Input::Get();
    if (IsKeyboard() || IsBlueStack()) {
        // NOTE: a dead player stands still; the popups cover the screen until rebirth.
        if (_isDeath) return {};
        return character.inputActions->ReadMove(in);
    }
    const glm::vec2 stick = _isDeath ? glm::vec2(0.0f) : in.leftStick();
    // Every input step, not only on changes: the first-person rhythm relies on it.
    character.MovingCallback.Raise(stick.x != 0.0f || stick.y != 0.0f);
    return {stick, true, false};
}

LookInput SteveController::LookStep(Character& character) {
    const engine::input::Input& in = engine::input::Input::Get();
    // The sensitivity setting reaches the mouse and the pad on a desktop as well.
    LookInput look = IsKeyboard() ? character.inputActions->ReadLook(in)
                                  : LookInput{in.rightStick(), in.rightStickIsDrag() ? LookKind::TouchDrag
                                                                                     : LookKind::StickRate};
    look.value.x *= currentPitch_;
    look.value.y *= currentYaw_;
    return look;
}

void SteveController::Update() {
    // A landing from high up is felt: the height is measured from the top of the flight.
    if (const Character* c = ActiveCharacter(); c && !_isDeath) {
        const float y = c->simulatedPosition().y;
        if (!c->isGrounded()) {
            _airTop = _wasGrounded ? y : std::max(_airTop, y);
        } else if (!_wasGrounded && _airTop - y >= kRumbleFall) {
            sound::SoundUtils::Rumble(sound::SoundUtils::kRumbleLanding);
        }
        _wasGrounded = c->isGrounded();
    }
    // Keys rebound in the settings over the course hold from the next frame.
    if (frame::KeyBindings::Version() != _bindingsVersion) {
        WireCharacter(ThirdPersonBody.Get());
        WireCharacter(FirstPerson.Get());
    }
    // The run blends in with the speed (the animation's "Speed", 0 standing to 1 sprinting).
    if (engine::anim::Animator* anim = Anim.Get())
        if (const Character* c = ActiveCharacter()) {
            const glm::vec3 v = c->velocity();
            anim->SetFloat("Speed", glm::length(glm::vec2(v.x, v.z)) / c->sprintSpeed);
        }
    if (!IsKeyboard() || !engine::input::Input::Exists()) return;
    // The pointer looks around once the player clicks into the game; the back or pause key
    // or a death (the popups need it) gives it back.
    engine::input::Input& in = engine::input::Input::Get();
    const engine::input::Pointer* mouse = in.FindPointer(0);
    bool covered = false;
    if (!_isDeath) AskCovered.Raise(covered);
    if (_isDeath || frame::KeyBindings::Pressed(in, frame::BindAction::Back) ||
        frame::KeyBindings::Pressed(in, frame::BindAction::Pause) || covered)
        in.SetPointerCaptureWanted(false);
    else if (mouse && mouse->pressedThisFrame && in.PointerOwner(0) == 0)  // not a click on a button
        in.SetPointerCaptureWanted(true);
}

void SteveController::SetViewType(ViewTypeEnum type) {
    ViewType = type;
    engine::scene::Object* tps = ThirdPerson.Get();
    engine::scene::Object* fps = FirstPerson.Get();
    engine::scene::Object* tpsBody = ThirdPersonBody.Get();
    engine::scene::Object* fpsBody = FirstPersonBody.Get();
    if (tps) tps->SetActive(false);
    if (fps) fps->SetActive(false);
    if (type == ViewTypeEnum::FirstPerson) {
        if (fps) fps->SetActive(true);
        if (fps && tpsBody) fps->transform().SetPosition(tpsBody->transform().position());
        if (fpsBody && tpsBody) fpsBody->transform().SetRotation(tpsBody->transform().rotation());
        cam_ = CamFps.Get();
        body_ = fpsBody;
        targetBody_ = TargetBodyFps.Get();
    } else if (type == ViewTypeEnum::ThirdPerson) {
        if (tps) tps->SetActive(true);
        if (tpsBody && fps) tpsBody->transform().SetPosition(fps->transform().position());
        if (tpsBody && fpsBody) tpsBody->transform().SetRotation(fpsBody->transform().rotation());
        cam_ = CamTps.Get();
        body_ = tpsBody;
        targetBody_ = TargetBodyTps.Get();
    }
    if (auto* playerCallback = PlayerCallback::Instance()) playerCallback->RaiseCameraView(type);
}

// The rig changes where the body stands: a change of view is no rebirth.
void SteveController::UpdateCameraView(int index) {
    SetViewType(static_cast<ViewTypeEnum>(index));
}

void SteveController::UpdateSensitivity(float ratio) {
    if (ratio == 0.0f) return;
    currentPitch_ = PitchSensitive + PitchSensitive * ratio;
    currentYaw_ = YawSensitive + YawSensitive * ratio;
    if (currentPitch_ <= 0.0f) currentPitch_ = 5.0f;
    if (currentYaw_ <= 0.0f) currentYaw_ = 5.0f;
}

void SteveController::SetSkin() {
    const int id = EquippedSkin();
    // An id without a material leaves the bodies as authored.
    if (id < 0 || id >= static_cast<int>(SkinList.size())) return;
    const engine::render::MaterialPtr& m = SkinList[static_cast<std::size_t>(id)];
    if (!m) return;
    if (auto* r = BodyThirdPersonRenderer.Get()) r->material = m;
    if (auto* r = BodyFirstPersonRenderer.Get()) r->material = m;
}

void SteveController::SetBeginPosition(engine::scene::Object& t) {
    transform().SetPosition(t.transform().position());
    transform().SetRotation(t.transform().rotation());
    // The rigs move with the player object; their own offsets from it start afresh.
    if (engine::scene::Object* b = ThirdPersonBody.Get()) {
        b->transform().SetLocalPosition(glm::vec3(0.0f));
        b->transform().SetLocalRotation(glm::quat(1, 0, 0, 0));
    }
    if (engine::scene::Object* f = FirstPerson.Get()) f->transform().SetLocalPosition(glm::vec3(0.0f));
    if (engine::scene::Object* f = FirstPersonBody.Get())
        f->transform().SetLocalRotation(glm::quat(1, 0, 0, 0));
    _currentCheckPoint = &t;
}

void SteveController::SetCheckPoint(engine::scene::Object& p) {
    _currentCheckPoint = &p;
}

void SteveController::Death(frame::DeathCause cause) {
    // A won course is over: nothing costs a heart or opens a death screen after the win.
    if (_isDeath || _isFinished) return;
    _isDeath = true;
    ApplyInputLock();
    if (engine::anim::Animator* anim = Anim.Get()) anim->SetTrigger("Die");
    if (auto* playerCallback = PlayerCallback::Instance()) playerCallback->RaiseDeath(cause);
    sound::SoundUtils::Death();
    sound::SoundUtils::Rumble(sound::SoundUtils::kRumbleDeath);
}

void SteveController::Finish() {
    if (_isFinished) return;
    _isFinished = true;
    ApplyInputLock();
    sound::SoundUtils::Rumble(sound::SoundUtils::kRumbleFinish);
    // The win is framed from the front: the third-person camera swings round to face the
    // character, which keeps facing the way it ran.
    if (ViewType != ViewTypeEnum::ThirdPerson) return;
    engine::scene::Object* body = ThirdPersonBody.Get();
    Character* c = body ? body->GetBehaviour<Character>() : nullptr;
    if (!c) return;
    c->SetYaw(c->yaw() + 180.0f);
    c->SetPitch(kWinPitch);
    if (auto* model = body->GetBehaviourInChildren<Steve_TPS>()) model->TurnBy(-180.0f);
}

void SteveController::ApplyInputLock() {
    for (engine::scene::Object* rig : {ThirdPersonBody.Get(), FirstPerson.Get()})
        if (Character* c = rig ? rig->GetBehaviour<Character>() : nullptr)
            c->inputLocked = _isDeath || _isFinished;
    // A locked character skips the input step that reports "not moving" every step: say it
    // once here, or the first person's steps and hand bob go on after a death or a win.
    if (_isDeath || _isFinished)
        for (engine::scene::Object* rig : {ThirdPersonBody.Get(), FirstPerson.Get()})
            if (Character* c = rig ? rig->GetBehaviour<Character>() : nullptr) c->MovingCallback.Raise(false);
}

void SteveController::Reborn() {
    _isDeath = false;
    ApplyInputLock();
    // The rebirth point may have died with a course reload; the player object stands in.
    engine::scene::Object* point = _currentCheckPoint.Get();
    if (!point) point = &object();
    const glm::vec3 p = point->transform().position();
    const glm::quat r = point->transform().rotation();
    if (ViewType == ViewTypeEnum::FirstPerson) {
        if (engine::scene::Object* f = FirstPerson.Get()) f->transform().SetPosition(p);
        if (engine::scene::Object* f = FirstPersonBody.Get()) f->transform().SetRotation(r);
    } else if (ViewType == ViewTypeEnum::ThirdPerson) {
        if (engine::scene::Object* b = ThirdPersonBody.Get()) {
            b->transform().SetPosition(p);
            b->transform().SetRotation(r);
        }
    }
    if (engine::anim::Animator* anim = Anim.Get()) anim->Play("Grounded");
}

}  // namespace game::player
