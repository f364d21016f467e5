#include "game/player/steve_fps.h"

#include "engine/routine/routine.h"
#include "game/save/zarn_save.h"
#include "game/sound/sound_utils.h"

namespace game::player {

void Steve_FPS::Awake() {
    MonoBase::Awake();
    if (!FootStepSound) FootStepSound = &sound::SoundUtils::FootStep;
}

void Steve_FPS::OnEnable() {
    engine::scene::Object* hand = Hand.Get();
    if (hand && !_tween.IsActive()) {
        _tween = engine::tween::LocalMove(*hand, HandMovePosition, 0.2f)
                     .SetEase(engine::tween::Ease::Linear)
                     .SetLoops(-1, engine::tween::LoopType::Yoyo);
    }
    _tween.Pause();
    // Subscribing again on a later enable would double the footsteps. With no character yet the
    // flag stays false, so the next enable tries again.
    if (!subscribed_) {
        if (engine::kit::Character* c = Character.Get()) {
            subscribed_ = true;
            characterEvents_ += c->MovingCallback.Subscribe([this](bool moving) { OnMoving(moving); });
            characterEvents_ += c->Landed.Subscribe([this] { FootStepSound(); });
            characterEvents_ += c->Jumped.Subscribe([this] { FootStepSound(); });
        }
    }
}

void Steve_FPS::OnDisable() {
    // Leaving the view ends the rhythm's routine with the object; forget that it ran, so the
    // next steps in this view start it again.
    _tween.Pause();
    StopCoroutine(rhythm_);
    _isFootStep = false;
}

void Steve_FPS::OnMoving(bool moving) {
    if (moving) {
        // Reduced motion: the hand holds still; the steps still sound.
        if (!frame::ZarnSave::IsReducedMotion()) _tween.Play();
        if (!_isFootStep) {
            _isFootStep = true;
            rhythm_ = StartCoroutine(Rhythm(), "FootStep");
        }
    } else {
        _tween.Pause();
        if (_isFootStep) {
            _isFootStep = false;
            StopCoroutine(rhythm_);
        }
    }
}

frame::Routine Steve_FPS::Rhythm() {
    for (;;) {
        // Steps fall about 0.01, 0.29 and 0.86 seconds after the start, then the pattern repeats
        // every 0.86 seconds or so.
        for (double wait : kStepWaits) {
            co_await engine::routine::WaitSeconds(wait);
            FootStepSound();
        }
    }
}

}  // namespace game::player
