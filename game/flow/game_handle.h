#pragma once
#include "game/base/singleton_game.h"

namespace game::frame {

// Counts whole seconds of play for as long as its object lives (challenge one reads it).
class GameHandle : public SingletonGame<GameHandle> {
  public:
    int TotalTime = 0;

    void Start() override;

  private:
    Routine Count();
};

}  // namespace game::frame
