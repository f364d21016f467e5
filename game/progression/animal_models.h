#pragma once
#include <vector>

#include "game/progression/animal_config.h"
#include "game/save/animal_data.h"

namespace game::progression {

// The pet catalogue and the player's pets (the save document's AnimalData). Every change
// saves the document at once.
class AnimalModels {
  public:
    // In id order; built on first use.
    static const std::vector<AnimalConfig>& DataList();

    static frame::AnimalData& GetData();
    static const AnimalConfig* GetConfig(int id);
    static bool IsBuy(int id);
    // Owned and equipped. Takes no gold: sellers pay first.
    static void Buy(int id);
    static void Equip(int id);
};

}  // namespace game::progression
