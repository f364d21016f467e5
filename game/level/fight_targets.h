#pragma once

namespace game::level {

// What the course items need of the fight and boss modes, which come later and implement
// these on their behaviours: the safe zone kills an enemy and speeds up every enemy when
// the player walks in; the egg kills the dragon.
class IEnemyFight {
  public:
    virtual ~IEnemyFight() = default;
    virtual void Death() = 0;  // EnemyFight.Death
};

class ILevelFight {
  public:
    virtual ~ILevelFight() = default;
    virtual void ChangeSpeedEnemies(float speed) = 0;  // LevelFight.ChangeSpeedEnemies
};

class IElderDragon {
  public:
    virtual ~IElderDragon() = default;
    virtual void Death() = 0;  // ElderDragon.Death
};

}  // namespace game::level
