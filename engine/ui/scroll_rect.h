#pragma once
#include <functional>

#include <glm/glm.hpp>

#include "engine/scene/behaviour.h"
#include "engine/scene/handle.h"
#include "engine/ui/pointer_handler.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {

// A viewport onto a larger content rectangle, dragged by a finger along one or both axes,
// gliding on after a flick (inertia) and never scrolled past either end (clamping).
class ScrollRect : public scene::Behaviour, public PointerHandler {
  public:
    scene::Handle<RectTransform> content;
    scene::Handle<RectTransform> viewport;  // empty: the scroll view's own rectangle
    bool horizontal = true;
    bool vertical = true;
    bool inertia = true;
    // Fraction of the speed left after one second of gliding.
    float decelerationRate = 0.135f;
    // Below this speed (canvas units per second) a glide stops.
    static constexpr float kStopSpeed = 10.0f;
    std::function<void(glm::vec2)> onValueChanged;

    // 0 shows the left (bottom) end of the content, 1 the right (top) end.
    glm::vec2 normalizedPosition() const;
    void SetNormalizedPosition(glm::vec2 p);
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void SetHorizontalNormalizedPosition(float x) { SetNormalizedPosition({x, normalizedPosition().y}); }
    void SetVerticalNormalizedPosition(float y) { SetNormalizedPosition({normalizedPosition().x, y}); }

    // Scrolls the least that brings an element of the content wholly into view (as far as the
    // ends allow), with a margin in canvas units; the focus keys use it.
    void ScrollToShow(const RectTransform& element, float margin = 24.0f);

    glm::vec2 velocity() const { return velocity_; }
    void StopMovement() { velocity_ = glm::vec2(0.0f); }
    bool dragging() const { return dragging_; }

    // The view rectangle in its own space and the content's box in the view's space.
    RectTransform* viewRect() const;
    Rect viewBounds() const;
    Rect contentBounds() const;

    bool WantsDrag() const override { return true; }
    void HandleBeginDrag(const PointerEvent& e) override;
    void HandleDrag(const PointerEvent& e) override;
    void HandleEndDrag(const PointerEvent& e) override;
    void LateUpdate() override;
    void OnDisable() override;

  private:
    // How far the content must move (view space) to come back inside its limits.
    glm::vec2 ClampOffset(glm::vec2 delta) const;
    void MoveContent(glm::vec2 delta);
    glm::vec2 PointerInView(const PointerEvent& e) const;

    glm::vec2 velocity_{0.0f};
    glm::vec2 dragStartPointer_{0.0f};
    glm::vec2 dragStartContent_{0.0f};
    glm::vec2 lastContent_{0.0f};
    bool dragging_ = false;
    int dragPointer_ = -1;
};

}  // namespace engine::ui
