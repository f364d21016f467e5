#pragma once
#include "engine/core/signal.h"
#include "game/base/singleton_game.h"

namespace game::progression {

// The listeners of the game scene that record challenge progress when a course is won. Each
// subscribes once, when it first wakes; they live and die with the course's scene. Nothing
// is recorded until course 5 has been passed.

// Challenge one: the time of continuous play and the course won.
class ChallengeOneHandle : public frame::SingletonGame<ChallengeOneHandle> {
  public:
    void Awake() override;

  private:
    engine::core::Connection _win;
};

// Challenge two: the chests collected in this course, recorded with its first win.
class ChallengeTwoHandle : public frame::SingletonGame<ChallengeTwoHandle> {
  public:
    int TotalChest = 0;

    void Awake() override;
    void UpdateChest() { ++TotalChest; }

  private:
    engine::core::Connection _win;
    engine::core::Connection _chest;
};

// Challenge three: a course won with all ten hearts.
class ChallengeThreeHandle : public frame::SingletonGame<ChallengeThreeHandle> {
  public:
    void Awake() override;

  private:
    engine::core::Connection _win;
};

}  // namespace game::progression
