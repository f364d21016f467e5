#pragma once
#include "game/frame/singleton_game.h"
#include "services/dispatch/signal.h"

namespace game::progression {

// The game scene's hub of the two moments the challenges count: a course won (raised by the
// win popup once per win, after the highest course has been raised) and a chest collected.
class ChallengeCallback : public frame::SingletonGame<ChallengeCallback> {
  public:
    services::dispatch::Signal<> PopupWinCallback;
    services::dispatch::Signal<> ChestClaimCallback;
};

}  // namespace game::progression
