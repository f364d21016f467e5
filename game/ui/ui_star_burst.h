#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "game/base/mono_base.h"

namespace game::ui {

// A celebration burst on the interface: each time it is activated its pieces fly out from
// the centre to where they were placed, spin a little and fade away.
class UI_StarBurst : public frame::MonoBase {
  public:
    float Duration = 0.9f;  // seconds

    void Awake() override;
    void OnEnable() override;

  private:
    std::vector<glm::vec3> _spots;
};

}  // namespace game::ui
