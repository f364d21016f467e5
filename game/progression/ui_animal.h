#pragma once
#include <vector>

#include "engine/scene/handle.h"
#include "game/base/singleton_game.h"

namespace game::progression {

// The pet beside the menu's character: one preview object per pet id, only the equipped one shown.
class UI_Animal : public frame::SingletonGame<UI_Animal> {
  public:
    std::vector<engine::scene::ObjectHandle> AnimalList;  // by pet id

    void Show(int id);
};

}  // namespace game::progression
