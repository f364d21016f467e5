#pragma once
#include "game/save/game_data.h"

namespace game::frame {

// Courses, gold and the leaderboard over the save document's GameData. Every change saves.
class GameModels {
  public:
    static GameData& GetData();

    // "current_level": the course to play next or being played (0 when never written).
    static int GetCurrentLevel();
    static void SetCurrentLevel(int level);

    // Adds a signed change to the gold; the result never goes below 0.
    static void SetMoney(int money);
    static bool IsEnoughMoney(int money);

    // Unlocks the next course, but only when the current course is the highest unlocked one.
    static void SetMaxLevel();
    static void PassElderDragon();
    // The last numbered course is unlocked.
    static bool IsEndLevel();

    // Records a won course: the larger time is kept and deaths add up.
    static void AddLeaderboard(int level, int time, int numberDie);
    // The record of that course, or null. Do not keep the pointer past the next change.
    static Leaderboard* GetLeaderboard(int level);
};

}  // namespace game::frame
