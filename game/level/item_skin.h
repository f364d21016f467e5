#pragma once
#include "game/base/mono_base.h"

namespace game::level {

// A skin lying in the course. Present only in the course at the player's frontier: once the
// course has been passed, it is gone. Picking it up marks the skin for the win popup.
class Item_Skin : public frame::MonoBase {
  public:
    int CurrentLevel = 0;
    int SkinId = 0;

    void Awake() override;
    void OnTriggerEnter(engine::scene::Object& other) override;
};

}  // namespace game::level
