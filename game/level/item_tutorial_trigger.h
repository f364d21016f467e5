#pragma once
#include "game/base/mono_base.h"

namespace game::level {

// A volume of the first course that raises tutorial panel `Id` on every entry.
class Item_Tutorial_Trigger : public frame::MonoBase {
  public:
    int Id = 0;

    void OnTriggerEnter(engine::scene::Object& other) override;
};

}  // namespace game::level
