#pragma once
#include <glm/glm.hpp>

namespace engine::scene {
class World;
}
namespace engine::render {
class UiRenderer;
}

namespace engine::ui {

// Turns every active canvas into triangles for the interface renderer: panels placed in the
// world first (under the scene's camera, behind what stands in front of them), then screen
// canvases by sort order. Children draw after (over) their parents, in child order.
void PaintCanvases(scene::World& world, render::UiRenderer& renderer, glm::ivec2 screenPixels);

}  // namespace engine::ui
