#include "engine/ui/canvas.h"

#include <algorithm>

#include "engine/scene/object.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {

namespace {
glm::vec2 gScreen{1920.0f, 1080.0f};
float gInterfaceScale = 1.0f;
}  // namespace

void Canvas::SetScreenSize(glm::vec2 pixels) {
    gScreen = glm::max(pixels, glm::vec2(1.0f));
}

glm::vec2 Canvas::ScreenSize() {
    return gScreen;
}

void Canvas::SetInterfaceScale(float scale) {
    // NaN falls to the design size rather than through every layout.
    gInterfaceScale = scale == scale ? std::clamp(scale, kMinInterfaceScale, kMaxInterfaceScale) : 1.0f;
}

float Canvas::InterfaceScale() {
    return gInterfaceScale;
}

namespace {
// "Expand": the whole reference rectangle stays on screen whatever the aspect.
float DesignFactor(glm::vec2 reference) {
    return std::min(gScreen.x / reference.x, gScreen.y / reference.y);
}
}  // namespace

float Canvas::scaleFactor() const {
    if (mode == Mode::World) return 1.0f;
    float k = DesignFactor(referenceResolution) * gInterfaceScale;
    if (minSize.x > 0.0f) k = std::min(k, gScreen.x / minSize.x);
    if (minSize.y > 0.0f) k = std::min(k, gScreen.y / minSize.y);
    // Never below the design size on a screen that is already short of the room.
    return std::max(
        k, std::min(DesignFactor(referenceResolution), DesignFactor(referenceResolution) * gInterfaceScale));
}

float Canvas::interfaceScale() const {
    if (mode == Mode::World) return 1.0f;
    return scaleFactor() / DesignFactor(referenceResolution);
}

glm::vec2 Canvas::size() const {
    if (mode == Mode::World) {
        const auto* rt = object().GetBehaviour<RectTransform>();
        return rt ? rt->sizeDelta : referenceResolution;
    }
    return gScreen / scaleFactor();
}

float Canvas::minHitSize() const {
    if (mode == Mode::World) return 0.0f;
    const glm::vec2 s = size();
    return kMinHitMm / screenShortSideMm * std::min(s.x, s.y);
}

glm::vec2 Canvas::ScreenToCanvas(glm::vec2 p) const {
    const float k = scaleFactor();
    return {p.x / k, (gScreen.y - p.y) / k};
}

glm::vec2 Canvas::CanvasToScreen(glm::vec2 c) const {
    const float k = scaleFactor();
    return {c.x * k, gScreen.y - c.y * k};
}

void Canvas::Awake() {
    // Every interface tree needs a rectangle at its root to lay its children out against.
    if (!object().GetBehaviour<RectTransform>()) object().AddBehaviour<RectTransform>();
}

}  // namespace engine::ui
