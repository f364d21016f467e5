/*
 * Slides a block along a cosine path worked out from the summed fixed steps.
 */
#include "game/level/moving_platform.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/scene/transform.h"

namespace game::level {

void MovingPlatform::Awake() {
    from_ = transform().position();
}

glm::vec3 MovingPlatform::PositionAt(double time) const {
    if (seconds <= 0.0f) return from_;
    // With seconds = 3, time 0 gives s = 0, 1.5 gives 0.5, 3 gives 1 and 6 gives 0 again.
    const double s = 0.5 - 0.5 * std::cos(time / seconds * 3.14159265358979);
    return from_ + (to - from_) * static_cast<float>(s);
}

void MovingPlatform::FixedUpdate() {
    time_ += engine::core::kFixedDeltaTime;
    transform().SetPosition(PositionAt(time_));
}

}  // namespace game::level
