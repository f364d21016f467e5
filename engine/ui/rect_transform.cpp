/*
 * Turns anchors, pivot and size into rectangles and matrices by asking up the tree. Nothing is
 * cached: rect() resolves the parent's rectangle first, and localToCanvas() multiplies one matrix
 * per level until it meets a canvas or a root, so a change to a parent shows in the next query.
 * Each element's own space has its origin at the pivot.
 */
#include "engine/ui/rect_transform.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>

#include "engine/scene/object.h"
#include "engine/ui/canvas.h"

namespace engine::ui {

glm::vec2 RectTransform::anchoredPosition() const {
    return glm::vec2(transform().localPosition());
}

void RectTransform::SetAnchoredPosition(glm::vec2 p) {
    transform().SetLocalPosition(glm::vec3(p, transform().localPosition().z));
}

RectTransform& RectTransform::Anchor(glm::vec2 min, glm::vec2 max) {
    anchorMin = min;
    anchorMax = max;
    return *this;
}

RectTransform& RectTransform::Stretch(float inset) {
    anchorMin = glm::vec2(0.0f);
    anchorMax = glm::vec2(1.0f);
    // Full anchors already give the parent's size, so the size beyond them is negative: a parent
    // 400 wide and an inset of 10 give 380.
    sizeDelta = glm::vec2(-2.0f * inset);
    SetAnchoredPosition(glm::vec2(0.0f));
    return *this;
}

RectTransform* RectTransform::parentRectTransform() const {
    const scene::Object* p = object().parent();
    return p ? p->GetBehaviour<RectTransform>() : nullptr;
}

Canvas* RectTransform::canvas() const {
    return object().GetBehaviourInParent<Canvas>();
}

Rect RectTransform::parentRect() const {
    if (const RectTransform* p = parentRectTransform()) return p->rect();
    return {};
}

Rect RectTransform::rect() const {
    const RectTransform* parent = parentRectTransform();
    if (!parent) return RectIn(nullptr);
    const Rect p = parent->rect();
    return RectIn(&p);
}

Rect RectTransform::RectIn(const Rect* parent) const {
    // A screen canvas takes its size from the canvas itself; its anchors, sizeDelta and parent
    // play no part here.
    if (const Canvas* c = object().GetBehaviour<Canvas>(); c && c->mode == Canvas::Mode::Screen) {
        const glm::vec2 size = c->size();
        return {-pivot * size, (glm::vec2(1.0f) - pivot) * size};
    }
    if (parent) return RectInParent(*parent);
    return {-pivot * sizeDelta, (glm::vec2(1.0f) - pivot) * sizeDelta};
}

Rect RectTransform::RectInParent(const Rect& parent) const {
    // With anchors 0 to 1, sizeDelta -20 and a parent 400 wide, the width is 380; a centred pivot
    // then puts the edges at -190 and 190.
    glm::vec2 size = sizeDelta + (anchorMax - anchorMin) * parent.size();
    if (fitParent && narrowToFit) size.x = std::min(size.x, parent.size().x - 2.0f * fitMargin);
    return {-pivot * size, (glm::vec2(1.0f) - pivot) * size};
}

namespace {
glm::vec2 AnchorReferenceIn(const RectTransform& rt, const Rect& p) {
    // The pivot picks its own fraction of the anchor box: a box from -100 to 100 and pivot 0.25
    // give -50. With point anchors the box has no size and the pivot drops out.
    const glm::vec2 boxMin = p.min + rt.anchorMin * p.size();
    const glm::vec2 boxMax = p.min + rt.anchorMax * p.size();
    return boxMin + rt.pivot * (boxMax - boxMin);
}
}  // namespace

glm::vec2 RectTransform::anchorReference() const {
    return AnchorReferenceIn(*this, parentRect());
}

float RectTransform::FitScaleIn(const Rect& parent) const {
    if (!fitParent) return 1.0f;
    // The floors of 1 keep the divisions below away from zero and negative sizes. A 500 by 280
    // element with 380 by 280 of room gets min(1, 0.76, 1) = 0.76.
    const glm::vec2 room = glm::max(parent.size() - glm::vec2(2.0f * fitMargin), glm::vec2(1.0f));
    const glm::vec2 size = glm::max(RectIn(&parent).size(), glm::vec2(1.0f));
    return std::min({1.0f, room.x / size.x, room.y / size.y});
}

glm::mat4 RectTransform::LocalMatrixIn(const Rect& parent) const {
    const scene::Transform& t = transform();
    // Applied right to left: scale, turn, then move. Scaling comes first, with the pivot as
    // origin, so a shrink by fitParent leaves the pivot where it was.
    return glm::translate(glm::mat4(1.0f),
                          glm::vec3(AnchorReferenceIn(*this, parent), 0.0f) + t.localPosition()) *
           glm::toMat4(t.localRotation()) * glm::scale(glm::mat4(1.0f), t.localScale() * FitScaleIn(parent));
}

glm::mat4 RectTransform::localToCanvas() const {
    const scene::Transform& t = transform();
    if (const Canvas* c = object().GetBehaviour<Canvas>()) {
        if (c->mode == Canvas::Mode::World) return t.localToWorld();
        // A screen canvas covers the screen; its pivot sits at the screen's centre.
        const glm::vec2 s = c->size();
        return glm::translate(glm::mat4(1.0f), glm::vec3(s * 0.5f, 0.0f));
    }
    const RectTransform* parent = parentRectTransform();
    if (!parent) return LocalMatrixIn(Rect{});
    return parent->localToCanvas() * LocalMatrixIn(parent->rect());
}

glm::vec3 RectTransform::CanvasToLocalPoint(glm::vec3 canvas) const {
    return glm::vec3(glm::inverse(localToCanvas()) * glm::vec4(canvas, 1.0f));
}

std::array<glm::vec3, 4> RectTransform::GetWorldCorners() const {
    const Rect r = rect();
    const glm::mat4 m = localToCanvas();
    auto at = [&](float x, float y) { return glm::vec3(m * glm::vec4(x, y, 0.0f, 1.0f)); };
    return {at(r.min.x, r.min.y), at(r.min.x, r.max.y), at(r.max.x, r.max.y), at(r.max.x, r.min.y)};
}

void RectTransform::SetCanvasPosition(glm::vec3 canvasPoint) {
    const RectTransform* parent = parentRectTransform();
    if (!parent) {
        transform().SetLocalPosition(canvasPoint);
        return;
    }
    const glm::vec3 inParent = parent->CanvasToLocalPoint(canvasPoint);
    // LocalMatrixIn adds the anchor reference to the local position, so it is taken off here.
    const glm::vec2 local = glm::vec2(inParent) - anchorReference();
    transform().SetLocalPosition(glm::vec3(local, transform().localPosition().z));
}

}  // namespace engine::ui
