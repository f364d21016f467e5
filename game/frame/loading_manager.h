#pragma once
#include "game/frame/mono_base.h"

namespace game::frame {

// The loading scene's controller: a fixed pause, then the game scene.
class LoadingManager : public MonoBase {
public:
    static constexpr double kWaitSeconds = 2.0;

    void Start() override;

private:
    Routine WaitThenLoad();
};

}  // namespace game::frame
