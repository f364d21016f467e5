#pragma once
#include "engine/scene/behaviour.h"

namespace game::level {

// Where a course begins: when the course starts, the player is placed here, facing the
// way this node faces, and it is the first rebirth point.
class StartPoint : public engine::scene::Behaviour {
  public:
    void Start() override;
};

}  // namespace game::level
