/*
 * Start records the authored position, and LateUpdate does nothing until it has. Each new placing
 * begins there and pushes the element past the shown neighbours it meets, comparing axis-aligned
 * bounds. A snapshot of neighbours, screen size and scale lets unchanged frames skip this.
 */
#include "engine/ui/clear_of.h"

#include <algorithm>

#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {

namespace {
struct Span {
    glm::vec2 min, max;
};
Span SpanOf(const RectTransform& rt) {
    const auto c = rt.GetWorldCorners();
    Span s{glm::vec2(c[0]), glm::vec2(c[0])};
    for (const auto& p : c) {
        s.min = glm::min(s.min, glm::vec2(p));
        s.max = glm::max(s.max, glm::vec2(p));
    }
    return s;
}
}  // namespace

void ClearOf::Start() {
    if (auto* self = object().GetBehaviour<RectTransform>()) {
        rest_ = self->anchoredPosition();
        rested_ = true;
    }
}

// Placing costs a walk up the tree per element each frame; the others and the screen seldom
// change, so a frame where none did keeps the last placing.
bool ClearOf::Unchanged() {
    bool same = placed_ && screen_ == Canvas::ScreenSize() && scale_ == Canvas::InterfaceScale() &&
                seen_.size() == others.size();
    seen_.resize(others.size());
    // No early exit on a mismatch: each entry must be refreshed for the next frame's comparison. A
    // null handle is stored as hidden.
    for (std::size_t i = 0; i < others.size(); ++i) {
        const RectTransform* o = others[i].Get();
        Seen now;
        if (o) now = {o->object().activeInHierarchy(), o->anchoredPosition(), o->sizeDelta};
        same = same && seen_[i] == now;
        seen_[i] = now;
    }
    screen_ = Canvas::ScreenSize();
    scale_ = Canvas::InterfaceScale();
    return same;
}

void ClearOf::LateUpdate() {
    auto* self = object().GetBehaviour<RectTransform>();
    if (!self || !rested_) return;
    // Unchanged() goes first because it also updates the snapshot; the position check catches a
    // move made elsewhere.
    if (Unchanged() && self->anchoredPosition() == placedAt_) return;
    glm::vec2 at = rest_;
    // Measuring from rest keeps old pushes from piling up and lets the element return once the way
    // is free.
    self->SetAnchoredPosition(at);
    for (const auto& handle : others) {
        const RectTransform* o = handle.Get();
        if (!o || !o->object().activeInHierarchy()) continue;
        const Span a = SpanOf(*self), b = SpanOf(*o);
        const bool meet = a.min.x < b.max.x + gap && b.min.x < a.max.x + gap && a.min.y < b.max.y + gap &&
                          b.min.y < a.max.y + gap;
        if (!meet) continue;
        // With its top at 50, the other's bottom at 40 and gap 5, it drops 15 to 35, where the
        // strict tests above no longer meet.
        at -= away == Away::Down ? glm::vec2(0.0f, a.max.y - (b.min.y - gap))
                                 : glm::vec2(a.max.x - (b.min.x - gap), 0.0f);
        self->SetAnchoredPosition(at);
    }
    placed_ = true;
    placedAt_ = at;
}

}  // namespace engine::ui
