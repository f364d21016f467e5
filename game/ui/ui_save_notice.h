#pragma once
#include "game/base/mono_base.h"

namespace game::ui {

// Tells the player, once a run, when the device keeps their progress from being saved (a full
// disk, a store held by another program): silently losing a win is worse than a notice.
class UI_SaveNotice : public frame::MonoBase {
  public:
    void Start() override;

    // The notice was shown this run (kept across scene loads, like the store's problem).
    static inline bool Told = false;
};

}  // namespace game::ui
