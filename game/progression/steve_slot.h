#pragma once
#include "game/base/mono_base.h"

namespace game::progression {

// One preview model of the menu's character, wearing the skin `Id`.
class SteveSlot : public frame::MonoBase {
  public:
    int Id = 0;
};

}  // namespace game::progression
