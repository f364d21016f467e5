#pragma once
#include <vector>

#include "engine/scene/handle.h"
#include "game/base/singleton_game.h"
#include "game/level/fight_targets.h"
#include "game/level/item_tnt.h"
#include "game/modes/enemy_fight.h"

namespace game::modes {

// The controller of a fight course: counts the TNT found (the last one opens the safe zone)
// and the enemies left (the last one's death wins the course a second later).
class LevelFight : public frame::SingletonGame<LevelFight>, public level::ILevelFight {
  public:
    engine::scene::ObjectHandle SafeZone;
    engine::scene::ObjectHandle StevePosition;
    std::vector<engine::scene::Handle<EnemyFight>> EnemyList;
    std::vector<engine::scene::Handle<level::Item_Tnt>> TntList;

    static constexpr double kWinDelay = 1.0;

    void Start() override;
    void ChangeSpeedEnemies(float speed) override;

    int totalTnt() const { return _totalTnt; }
    int totalEnemy() const { return _totalEnemy; }

  private:
    void OnTnt();
    void OnEnemyDeath();
    frame::Routine Win();

    engine::core::Connections _counted;
    int _totalTnt = 0;
    int _totalEnemy = 0;
};

}  // namespace game::modes
