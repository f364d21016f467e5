#pragma once
#include <cstdint>

#include "engine/core/signal.h"
#include "game/base/singleton_game.h"

namespace game::ads {

// The capping interval: after a paced interstitial, the next one is refused for Time seconds
// of game time, unless a course starts in between.
class AdsCapping : public frame::SingletonGame<AdsCapping> {
  public:
    std::int32_t Time = 30;  // seconds (setting)
    bool IsIgnore = false;   // no interval is ever started (setting)
    bool IsRemote = false;   // Time may come from the remote side (setting)

    // One value for the whole process.
    static inline bool IsCanShowInter = false;

    void Start() override;

    void Capping();
    void ResetCapping();

  private:
    static frame::Routine CappingRoutine(AdsCapping* self);

    engine::core::Connection remoteTime_;
};

}  // namespace game::ads
