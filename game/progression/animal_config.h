#pragma once

namespace game::progression {

// One pet of the catalogue. Immutable: ownership lives in the save document's AnimalData.
struct AnimalConfig {
    int Id = 0;
    int Gold = 0;  // the price; 0 or less: unlocked by one rewarded ad instead
};

}  // namespace game::progression
