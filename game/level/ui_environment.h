#pragma once
#include <cstdint>
#include <vector>

#include "engine/render/sky.h"
#include "game/frame/mono_base.h"

namespace game::level {

// Sets the sky of its scene when created.
class UI_Environment : public frame::MonoBase {
  public:
    std::int32_t SkyBoxIndex = 0;
    std::vector<engine::render::SkyPtr> SkyBoxList;

    void Awake() override;
};

}  // namespace game::level
