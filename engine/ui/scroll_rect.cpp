/*
 * Scrolls a content rectangle inside a view, with both measured in the view's own space. Drags,
 * glides and jumps to a position all end in MoveContent, which drops locked axes, clamps to the
 * ends and tells the listener. A drag belongs to the pointer that began it and keeps velocity_ up
 * to date; once it ends, LateUpdate spends that speed until it fades or an end stops it.
 */
#include "engine/ui/scroll_rect.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/clock.h"
#include "engine/scene/object.h"

namespace engine::ui {

RectTransform* ScrollRect::viewRect() const {
    if (RectTransform* v = viewport.Get()) return v;
    return object().GetBehaviour<RectTransform>();
}

Rect ScrollRect::viewBounds() const {
    const RectTransform* v = viewRect();
    return v ? v->rect() : Rect{};
}

Rect ScrollRect::contentBounds() const {
    const RectTransform* v = viewRect();
    const RectTransform* c = content.Get();
    if (!v || !c) return {};
    // Starts inside out, so the first corner sets both ends. Taking all four corners gives an
    // upright box even when the content is turned or scaled against the view.
    Rect box{glm::vec2(std::numeric_limits<float>::max()), glm::vec2(-std::numeric_limits<float>::max())};
    for (const glm::vec3& corner : c->GetWorldCorners()) {
        const glm::vec2 p(v->CanvasToLocalPoint(corner));
        box.min = glm::min(box.min, p);
        box.max = glm::max(box.max, p);
    }
    return box;
}

glm::vec2 ScrollRect::normalizedPosition() const {
    const Rect view = viewBounds(), c = contentBounds();
    glm::vec2 out(0.0f);
    for (int axis = 0; axis < 2; ++axis) {
        // The length that can be scrolled. A view from -50 to 50 over content from -150 to 150 has
        // room 200 and reads (-50 + 150) / 200 = 0.5.
        const float room = c.size()[axis] - view.size()[axis];
        // Content no longer than the view: it sits at its start, which reads as 0.
        out[axis] = room <= 0.0f ? 0.0f : (view.min[axis] - c.min[axis]) / room;
    }
    return out;
}

void ScrollRect::SetNormalizedPosition(glm::vec2 p) {
    const Rect view = viewBounds(), c = contentBounds();
    glm::vec2 delta(0.0f);
    for (int axis = 0; axis < 2; ++axis) {
        const float room = c.size()[axis] - view.size()[axis];
        if (room <= 0.0f) continue;
        const float wantMin = view.min[axis] - std::clamp(p[axis], 0.0f, 1.0f) * room;
        delta[axis] = wantMin - c.min[axis];
    }
    MoveContent(delta);
    velocity_ = glm::vec2(0.0f);
}

void ScrollRect::ScrollToShow(const RectTransform& element, float margin) {
    const RectTransform* v = viewRect();
    if (!v) return;
    const Rect view = viewBounds();
    Rect box{glm::vec2(std::numeric_limits<float>::max()), glm::vec2(-std::numeric_limits<float>::max())};
    for (const glm::vec3& corner : element.GetWorldCorners()) {
        const glm::vec2 p(v->CanvasToLocalPoint(corner));
        box.min = glm::min(box.min, p);
        box.max = glm::max(box.max, p);
    }
    glm::vec2 delta(0.0f);
    for (int axis = 0; axis < 2; ++axis) {
        // The low edge is tested first, so an element that overhangs both sides is lined up by its
        // left or bottom edge.
        if (box.min[axis] - margin < view.min[axis])
            delta[axis] = view.min[axis] - (box.min[axis] - margin);
        else if (box.max[axis] + margin > view.max[axis])
            delta[axis] = view.max[axis] - (box.max[axis] + margin);
    }
    velocity_ = glm::vec2(0.0f);
    MoveContent(delta);
}

glm::vec2 ScrollRect::ClampOffset(glm::vec2 delta) const {
    const Rect view = viewBounds();
    Rect c = contentBounds();
    c.min += delta;
    c.max += delta;
    glm::vec2 fix(0.0f);
    for (int axis = 0; axis < 2; ++axis) {
        if (c.size()[axis] <= view.size()[axis]) {
            // Short content stays at its start edge (left, or top for vertical lists).
            fix[axis] = axis == 0 ? view.min[axis] - c.min[axis] : view.max[axis] - c.max[axis];
        } else if (c.min[axis] > view.min[axis]) {
            // A gap at the left or bottom: content starting at -20 in a view starting at -50 is
            // pulled back by -30.
            fix[axis] = view.min[axis] - c.min[axis];
        } else if (c.max[axis] < view.max[axis]) {
            fix[axis] = view.max[axis] - c.max[axis];
        }
    }
    return fix;
}

void ScrollRect::MoveContent(glm::vec2 delta) {
    RectTransform* c = content.Get();
    const RectTransform* v = viewRect();
    if (!c || !v) return;
    if (!horizontal) delta.x = 0.0f;
    if (!vertical) delta.y = 0.0f;
    // The correction is masked as well, or clamping would shift content along an axis that is
    // locked.
    delta += ClampOffset(delta) * glm::vec2(horizontal ? 1.0f : 0.0f, vertical ? 1.0f : 0.0f);
    // Tested after clamping, so a push against an end neither moves the content nor calls the
    // listener.
    if (delta == glm::vec2(0.0f)) return;
    // The delta is in view space; move the content's pivot by it in canvas space.
    const glm::vec3 pivotInView = v->CanvasToLocalPoint(c->canvasPosition());
    c->SetCanvasPosition(v->LocalToCanvasPoint(pivotInView + glm::vec3(delta, 0.0f)));
    if (onValueChanged) onValueChanged(normalizedPosition());
}

glm::vec2 ScrollRect::PointerInView(const PointerEvent& e) const {
    const RectTransform* v = viewRect();
    return v ? glm::vec2(v->CanvasToLocalPoint(glm::vec3(e.canvas, 0.0f))) : e.canvas;
}

void ScrollRect::HandleBeginDrag(const PointerEvent& e) {
    if (dragging_) return;  // a second finger does not take over the drag
    dragging_ = true;
    dragPointer_ = e.pointerId;
    velocity_ = glm::vec2(0.0f);
    // From where the finger went down, so the content stays under it past the drag threshold.
    PointerEvent atPress = e;
    atPress.canvas = e.pressCanvas;
    dragStartPointer_ = PointerInView(atPress);
    dragStartContent_ = contentBounds().min;
    lastContent_ = dragStartContent_;
}

void ScrollRect::HandleDrag(const PointerEvent& e) {
    if (!dragging_ || e.pointerId != dragPointer_) return;
    // Worked out from the start of the drag, not from the last event, so no error builds up, and a
    // finger that went past an end picks the content up again at the same spot.
    const glm::vec2 want = dragStartContent_ + (PointerInView(e) - dragStartPointer_);
    MoveContent(want - contentBounds().min);
    // Speed is measured from where the content really went, so clamping kills it.
    const float dt = core::Clock::Exists() ? core::Clock::Get().UnscaledDeltaTime() : 0.0f;
    const glm::vec2 now = contentBounds().min;
    // Blends towards the newest speed to smooth out jitter: a 0.02 s frame counts for 0.2, and
    // from 0.1 s on the new speed replaces the old.
    if (dt > 0.0f) velocity_ = glm::mix(velocity_, (now - lastContent_) / dt, std::min(1.0f, dt * 10.0f));
    lastContent_ = now;
}

void ScrollRect::HandleEndDrag(const PointerEvent& e) {
    if (e.pointerId != dragPointer_) return;
    dragging_ = false;
    dragPointer_ = -1;
    if (!inertia) velocity_ = glm::vec2(0.0f);
}

void ScrollRect::LateUpdate() {
    if (dragging_ || velocity_ == glm::vec2(0.0f)) return;
    const float dt = core::Clock::Get().UnscaledDeltaTime();
    if (dt <= 0.0f) return;
    // The power makes the decay independent of frame rate: at rate 0.135, two steps of half a
    // second leave the same 13.5% as one full second.
    velocity_ *= std::pow(decelerationRate, dt);
    // Decay alone only approaches zero, so a cut-off is needed to end the glide.
    if (glm::length(velocity_) < kStopSpeed) {
        velocity_ = glm::vec2(0.0f);
        return;
    }
    const glm::vec2 before = contentBounds().min;
    MoveContent(velocity_ * dt);
    const glm::vec2 moved = contentBounds().min - before;
    // Stopped by an end: no more speed along that axis.
    for (int axis = 0; axis < 2; ++axis)
        if (std::abs(moved[axis]) < std::abs(velocity_[axis] * dt) * 0.5f) velocity_[axis] = 0.0f;
}

void ScrollRect::OnDisable() {
    // HandleBeginDrag refuses a new drag while this is set, so a drag cut short by disabling must
    // be cleared here.
    dragging_ = false;
    dragPointer_ = -1;
    velocity_ = glm::vec2(0.0f);
}

}  // namespace engine::ui
