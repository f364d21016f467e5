#pragma once
#include "engine/core/signal.h"
#include "game/base/singleton_game.h"

namespace game::progression {

// The game scene's hub of the two moments the challenges count: a course won (raised by the
// win popup once per win, after the highest course has been raised) and a chest collected.
class ChallengeCallback : public frame::SingletonGame<ChallengeCallback> {
  public:
    engine::core::Signal<> PopupWinCallback;
    engine::core::Signal<> ChestClaimCallback;
    engine::core::Signal<int&> AskPlayTime;  // seconds played this session; unanswered: 0
};

}  // namespace game::progression
