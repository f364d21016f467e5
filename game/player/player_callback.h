#pragma once
#include "engine/core/signal.h"
#include "game/base/death_cause.h"
#include "game/base/game_enum.h"
#include "game/base/singleton_game.h"

namespace game::player {

// The hub of the player's two events, death and view change, with the game's default
// reactions to them.
class PlayerCallback : public frame::SingletonGame<PlayerCallback> {
  public:
    engine::core::Signal<frame::DeathCause> PlayerDeathCallback;
    engine::core::Signal<frame::GameEnum::ViewType> PlayerCameraViewCallback;

    void Awake() override;
    // Add the default death and view handlers (once; creation calls both, in this order).
    void PlayerDeath();
    void PlayerCameraView();

    // The default death handler's reports, for the screens over the course.
    engine::core::Signal<int> HeartLost;       // the damage, -1
    engine::core::Signal<int&> AskHeartsLeft;  // hearts after the loss; unanswered: lives never run out
    engine::core::Signal<frame::DeathCause> DiedWithLivesLeft;  // the death popup's turn, and what it says
    engine::core::Signal<> DiedOnLastLife;                      // the reborn offer's turn
    engine::core::Signal<> Died;                                // last: the run's death count

    void RaiseDeath(frame::DeathCause cause);
    void RaiseCameraView(frame::GameEnum::ViewType type);

  private:
    engine::core::Connections defaults_;
    bool deathAdded_ = false;
    bool viewAdded_ = false;
};

}  // namespace game::player
