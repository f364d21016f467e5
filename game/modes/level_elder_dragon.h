#pragma once
#include <vector>

#include "engine/scene/handle.h"
#include "game/base/singleton_game.h"
#include "game/level/item_water.h"

namespace game::modes {

// The boss course's controller: puts the player at the start, counts the magma fires put
// out on the objective panel and opens the cage around the egg once the last one is out.
class LevelElderDragon : public frame::SingletonGame<LevelElderDragon> {
  public:
    engine::scene::ObjectHandle StevePosition;  // the player's start and first rebirth point
    engine::scene::ObjectHandle Cage;
    std::vector<engine::scene::Handle<level::Item_Water>> WaterList;  // one per magma fire

    void Awake() override;
    void Start() override;

    int totalWater() const { return _totalWater; }

  private:
    void OnWater();
    engine::core::Connections _counted;
    int _totalWater = 0;  // fires still burning
};

}  // namespace game::modes
