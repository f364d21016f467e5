#pragma once
#include "engine/scene/handle.h"
#include "engine/ui/image.h"
#include "game/base/mono_base.h"

namespace game::frame {

// The loading scene's controller: a fixed pause, then the game scene. The bar (if any)
// shows how much of the pause has passed; it is full when the game scene is asked for.
class LoadingManager : public MonoBase {
  public:
    static constexpr double kWaitSeconds = 2.0;
    engine::scene::Handle<engine::ui::Image> ProgressBar;

    void Start() override;
    void Update() override;
    float Progress() const { return _progress; }

  private:
    Routine WaitThenLoad();
    double _elapsed = 0.0;
    float _progress = 0.0f;
};

}  // namespace game::frame
