/*
 * Turns a pointer's place along the slider's own rectangle into a value, and shows the value
 * through the anchors of the fill and the handle. Press and drag take the same path through
 * SetNormalizedValue to SetValue, which updates the visuals before calling the listener.
 */
#include "engine/ui/slider.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/object.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {

float Slider::Clamp(float v) const {
    // The ends may be given in reverse, and std::clamp needs them in order.
    const float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = std::clamp(v, lo, hi);
    return wholeNumbers ? std::round(v) : v;
}

void Slider::SetValue(float v) {
    const float next = Clamp(v);
    // Also ends the recursion when a listener sets the same value again.
    if (next == value_) return;
    value_ = next;
    UpdateVisuals();
    if (onValueChanged) onValueChanged(value_);
}

void Slider::SetValueWithoutNotify(float v) {
    value_ = Clamp(v);
    UpdateVisuals();
}

float Slider::normalizedValue() const {
    // Equal ends would divide by zero.
    return maxValue == minValue ? 0.0f : (value_ - minValue) / (maxValue - minValue);
}

void Slider::SetNormalizedValue(float t) {
    SetValue(minValue + std::clamp(t, 0.0f, 1.0f) * (maxValue - minValue));
}

void Slider::UpdateVisuals() {
    const float t = normalizedValue();
    if (RectTransform* fill = fillRect.Get()) {
        fill->anchorMin = {0.0f, 0.0f};
        fill->anchorMax = {t, 1.0f};
    }
    if (RectTransform* handle = handleRect.Get()) {
        // The handle keeps its own size, centred on the track's line.
        handle->anchorMin = {t, 0.5f};
        handle->anchorMax = {t, 0.5f};
    }
}

void Slider::FromPointer(const PointerEvent& e) {
    // Blocks pointers only; code can still set the value.
    if (!interactable) return;
    const auto* track = object().GetBehaviour<RectTransform>();
    if (!track) return;
    const glm::vec3 local = track->CanvasToLocalPoint(glm::vec3(e.canvas, 0.0f));
    const Rect r = track->rect();
    if (r.size().x <= 0.0f) return;
    // On a track from -100 to 100, a pointer at 50 gives 0.75.
    SetNormalizedValue((local.x - r.min.x) / r.size().x);
}

void Slider::HandlePointerDown(const PointerEvent& e) {
    FromPointer(e);
}
void Slider::HandleDrag(const PointerEvent& e) {
    FromPointer(e);
}

}  // namespace engine::ui
