#pragma once
#include <vector>

#include "engine/scene/handle.h"
#include "game/base/singleton_game.h"
#include "game/progression/steve_slot.h"

namespace game::progression {

// The menu's character: one preview model per skin, only the one worn shown.
class UI_Steve : public frame::SingletonGame<UI_Steve> {
  public:
    std::vector<engine::scene::Handle<SteveSlot>> Slots;

    void Start() override;
    // Shows the model wearing `id`; none when no model wears it.
    void ShowById(int id);
    void ShowByEquip();
};

}  // namespace game::progression
