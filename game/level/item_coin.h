#pragma once
#include "game/base/game_enum.h"
#include "game/base/mono_base.h"

namespace game::level {

// A coin or a chest: the player walking in adds `Amount` to the run's gold once, then the
// item is gone. A chest also bursts into six flying coins, which are for show.
class Item_Coin : public frame::MonoBase {
  public:
    frame::GameEnum::CoinType Type = frame::GameEnum::CoinType::Coin;
    int Amount = 10;

    static constexpr int kChestFlyingCoins = 6;
    static constexpr float kChestCoinSoundDelay = 0.3f;

    void OnTriggerEnter(engine::scene::Object& other) override;
};

}  // namespace game::level
