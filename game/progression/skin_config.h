#pragma once
#include "game/base/game_enum.h"

namespace game::progression {

// One skin of the catalogue. Immutable: what the player has done with it lives in SkinOwner.
struct SkinConfig {
    int Id = 0;              // also the index into every per-skin list (materials, previews, slots)
    int NumberWatchAds = 0;  // rewarded ads that unlock it; 0: bought with gold instead
    int Gold = 0;            // the price when NumberWatchAds is 0
    frame::GameEnum::SkinType Type = frame::GameEnum::SkinType::Normal;
};

}  // namespace game::progression
