#pragma once
#include "game/base/singleton_game.h"

namespace game::frame {

// Start-up work done once per run of the app, on an object kept across scene loads: starts
// the social SDK and reports the app's activation. A second one created later does nothing.
class ZarnExecute : public SingletonGame<ZarnExecute> {
  public:
    static inline bool IsInit = false;

    void Awake() override;
};

}  // namespace game::frame
