#pragma once
#include "game/base/mono_base.h"

namespace game::progression {

// The preview of the skin `Id` on the claim popup.
class SkinClaimSlot : public frame::MonoBase {
  public:
    int Id = 0;
};

}  // namespace game::progression
