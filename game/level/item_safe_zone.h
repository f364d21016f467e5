#pragma once
#include "game/base/mono_base.h"

namespace game::level {

// The safe zone of a fight course: an enemy walking in explodes; the player walking in
// sets every enemy's chase speed to 5.
class Item_SafeZone : public frame::MonoBase {
  public:
    static constexpr float kPlayerEnterSpeed = 5.0f;

    void OnTriggerEnter(engine::scene::Object& other) override;
};

}  // namespace game::level
