#pragma once
#include <cstdint>
#include <vector>

#include "engine/render/sky.h"
#include "game/base/mono_base.h"

namespace game::level {

// Sets the sky of its scene when created.
class UI_Environment : public frame::MonoBase {
  public:
    std::int32_t SkyBoxIndex = 0;
    std::vector<engine::render::SkyPtr> SkyBoxList;
    // The same place at the other time of day, for a sky-mode button in the scene (empty: none).
    engine::render::SkyPtr OtherSky;

    // The sky this sets, or null when the index is past the list.
    engine::render::SkyPtr OwnSky() const;

    void Awake() override;
};

}  // namespace game::level
