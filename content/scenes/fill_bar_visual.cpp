/*
 * Copies an image's fill into the width of the BoxVisual on the same object after each frame's
 * updates, doing nothing while either is missing.
 */
#include "content/scenes/fill_bar_visual.h"

#include <algorithm>

#include "engine/render/box_visual.h"
#include "engine/scene/object.h"

namespace content::scenes {

void FillBarVisual::LateUpdate() {
    const engine::ui::Image* image = source.Get();
    auto* box = object().GetBehaviour<engine::render::BoxVisual>();
    if (!image || !box) return;
    const float width = fullWidth * std::clamp(image->fillAmount, 0.0f, 1.0f);
    box->size.x = width;
    glm::vec3 position = transform().localPosition();
    // The box is centred on its position, so the centre moves by half the width: fullWidth 2 at
    // fill 0.25 gives width 0.5 and x = leftX + 0.25.
    position.x = leftX + width * 0.5f;
    transform().SetLocalPosition(position);
}

}  // namespace content::scenes
