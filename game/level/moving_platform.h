#pragma once
#include <glm/glm.hpp>

#include "engine/scene/behaviour.h"

namespace game::level {

// A block sliding from where it starts to `to` and back, `seconds` each way, easing at both
// ends. It moves once per physics step (it carries a kinematic body, and the player rides
// it), so its place depends only on how long it has run.
class MovingPlatform : public engine::scene::Behaviour {
  public:
    glm::vec3 to{0.0f};
    float seconds = 3.0f;

    void Awake() override;
    void FixedUpdate() override;

    glm::vec3 from() const { return from_; }
    double elapsed() const { return time_; }
    // Where it stands after `time` seconds of running.
    glm::vec3 PositionAt(double time) const;

  private:
    glm::vec3 from_{0.0f};
    double time_ = 0.0;
};

}  // namespace game::level
