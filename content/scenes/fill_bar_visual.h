#pragma once
#include "engine/scene/behaviour.h"
#include "engine/scene/handle.h"
#include "engine/ui/image.h"

namespace content::scenes {

// Shows an interface image's fill amount as a box growing from its left end, so progress
// bars are visible in the 3D view as well.
class FillBarVisual : public engine::scene::Behaviour {
public:
    engine::scene::Handle<engine::ui::Image> source;
    float fullWidth = 1.0f;
    float leftX = 0.0f;  // local x of the bar's left end

    void LateUpdate() override;
};

}  // namespace content::scenes
