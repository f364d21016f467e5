#include "game/player/player_callback.h"

#include "engine/scene/handle.h"
#include "game/player/ui_button_camera_distance.h"

namespace game::player {

void PlayerCallback::Awake() {
    MonoBase::Awake();
    PlayerDeath();
    PlayerCameraView();
}

void PlayerCallback::PlayerDeath() {
    // The controller may raise before this hub woke; the handlers go in exactly once.
    if (deathAdded_) return;
    deathAdded_ = true;
    defaults_ += PlayerDeathCallback.Subscribe(
        [self = engine::scene::Handle<PlayerCallback>(this)](frame::DeathCause cause) {
            PlayerCallback* hub = self.Get();
            if (!hub) return;
            hub->HeartLost.Raise(-1);
            // Nobody counting hearts: lives never run out.
            int heartsLeft = -1;
            hub->AskHeartsLeft.Raise(heartsLeft);
            if (heartsLeft != 0)
                hub->DiedWithLivesLeft.Raise(cause);
            else
                hub->DiedOnLastLife.Raise();
            hub->Died.Raise();
        });
}

void PlayerCallback::PlayerCameraView() {
    if (viewAdded_) return;
    viewAdded_ = true;
    defaults_ += PlayerCameraViewCallback.Subscribe([](frame::GameEnum::ViewType type) {
        UI_ButtonCameraDistance* button = UI_ButtonCameraDistance::Existing();
        if (!button) return;
        // Shown in both views: in first person it is the way back to third person.
        button->SetFirstPerson(type == frame::GameEnum::ViewType::FirstPerson);
        button->Show();
    });
}

void PlayerCallback::RaiseDeath(frame::DeathCause cause) {
    PlayerDeath();
    PlayerCameraView();
    PlayerDeathCallback.Raise(cause);
}

void PlayerCallback::RaiseCameraView(frame::GameEnum::ViewType type) {
    PlayerDeath();
    PlayerCameraView();
    PlayerCameraViewCallback.Raise(type);
}

}  // namespace game::player
