#pragma once
#include <glm/glm.hpp>

#include "engine/core/signal.h"
#include "engine/physics/layers.h"
#include "game/base/mono_base.h"

namespace game::player {

// A reach test: every frame, whether any collider of the layers in `Mask` overlaps the
// sphere of `Radius` around this object, told to every listener (every frame, not only on
// changes).
class SphereCast : public frame::MonoBase {
  public:
    float Radius = 1.0f;
    engine::physics::LayerMask Mask = engine::physics::kAllLayers;
    bool IsDebug = false;
    glm::vec4 ColorDebug{1.0f, 0.0f, 0.0f, 1.0f};
    engine::core::Signal<bool> CastCallback;

    void Update() override;
    bool found() const { return found_; }

  private:
    bool found_ = false;
};

}  // namespace game::player
