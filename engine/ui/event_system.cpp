/*
 * Turns raw pointer reports into events on interface elements. A press runs Raycast, which
 * searches the screen canvases front to back through Hit and TakesInput, and Bubble then picks the
 * ancestors that receive the press and the drags. Those choices stay in the pointer's track, so
 * later moves and the release go to them wherever the pointer is by then. A move or release
 * without a track is ignored, so a press has to come first.
 */
#include "engine/ui/event_system.h"

#include <algorithm>
#include <vector>

#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace engine::ui {

namespace {

bool TakesInput(const scene::Object& o, const RectTransform& rt, glm::vec2 local, float minHit) {
    const Rect r = rt.rect();
    if (const auto* b = o.GetBehaviour<Button>(); b && b->CanPress()) {
        // Grow small buttons to the least size a fingertip hits reliably, about the centre.
        const glm::mat4 m = rt.localToCanvas();
        const glm::vec2 scale(glm::length(glm::vec3(m[0])), glm::length(glm::vec3(m[1])));
        // Converts the minimum from canvas units to local ones: with minHit 80 and a scale of 0.5,
        // a 200 by 40 button is tested as 200 by 160. The floor avoids dividing by zero when an
        // axis is scaled to nothing.
        glm::vec2 need = glm::vec2(minHit) / glm::max(scale, glm::vec2(1e-4f));
        need = glm::max(need, r.size());
        const Rect grown{r.center() - need * 0.5f, r.center() + need * 0.5f};
        if (grown.Contains(local)) return true;
    }
    if (!r.Contains(local)) return false;
    if (const auto* i = o.GetBehaviour<Image>(); i && i->enabled() && i->raycastTarget) return true;
    if (const auto* t = o.GetBehaviour<Text>(); t && t->enabled() && t->raycastTarget) return true;
    return false;
}

scene::Object* Hit(scene::Object& o, glm::vec2 canvasPoint, float minHit) {
    if (!o.activeInHierarchy()) return nullptr;
    const auto* rt = o.GetBehaviour<RectTransform>();
    if (!rt) return nullptr;
    const glm::vec2 local(rt->CanvasToLocalPoint(glm::vec3(canvasPoint, 0.0f)));
    // Rejects the whole subtree, so even a button's grown area cannot be hit outside the mask.
    if (const auto* mask = o.GetBehaviour<Mask>(); mask && mask->enabled() && !rt->rect().Contains(local))
        return nullptr;
    const auto& children = o.transform().children();
    // Later children draw over earlier ones and over their parent, so the search runs backwards
    // and tries the object itself last.
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        if (scene::Object* h = Hit((*it)->object(), canvasPoint, minHit)) return h;
    return TakesInput(o, *rt, local, minHit) ? &o : nullptr;
}

// Returns the nearest object, starting with the given one, that has an active handler; null in
// gives null out.
scene::Object* Bubble(scene::Object* o, bool wantDrag) {
    for (; o; o = o->parent()) {
        for (const auto& b : o->behaviours()) {
            auto* h = dynamic_cast<PointerHandler*>(b.get());
            if (h && b->isActiveAndEnabled() && (!wantDrag || h->WantsDrag())) return o;
        }
    }
    return nullptr;
}

}  // namespace

RaycastHit Raycast(scene::World& world, glm::vec2 screenPixels) {
    std::vector<Canvas*> canvases;
    for (Canvas* c : world.FindObjectsOfType<Canvas>()) {
        // A nested canvas is reached through its outer canvas's children, so listing it here would
        // search it twice.
        const scene::Object* p = c->object().parent();
        if (c->enabled() && c->mode == Canvas::Mode::Screen && (!p || !p->GetBehaviourInParent<Canvas>()))
            canvases.push_back(c);
    }
    // Last drawn is on top: higher sort orders, and later canvases of equal order.
    std::reverse(canvases.begin(), canvases.end());
    // Stability keeps the reversed order among equals: A(0), B(5), C(0) become C, B, A, then B, C,
    // A.
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortOrder > b->sortOrder; });
    for (Canvas* c : canvases) {
        const glm::vec2 p = c->ScreenToCanvas(screenPixels);
        if (scene::Object* o = Hit(c->object(), p, c->minHitSize())) return {o, c, p};
    }
    return {};
}

// The delta is measured from t.last, so callers build the event before updating that field. Once
// the canvas handle is empty, positions stay in screen pixels and the delta is zero.
PointerEvent EventSystem::Event(int id, const Track& t, glm::vec2 screen) const {
    PointerEvent e;
    e.pointerId = id;
    e.screen = screen;
    const Canvas* c = t.canvasHandle ? t.canvas : nullptr;
    e.canvas = c ? c->ScreenToCanvas(screen) : screen;
    e.delta = c ? e.canvas - c->ScreenToCanvas(t.last) : glm::vec2(0.0f);
    e.pressCanvas = c ? c->ScreenToCanvas(t.start) : t.start;
    return e;
}

void EventSystem::OnPointer(int id, glm::vec2 screen, int phase) {
    if (phase == 0) {
        tracks_.erase(id);
        const RaycastHit hit = Raycast(world_, screen);
        if (!hit.object) return;
        Track t;
        t.canvas = hit.canvas;
        t.canvasHandle = hit.canvas;
        t.start = t.last = screen;
        t.press = Bubble(hit.object, false);
        t.drag = Bubble(hit.object, true);
        auto& track = tracks_[id] = t;
        if (scene::Object* p = track.press.Get()) Dispatch(*p, PointerPhase::Down, Event(id, track, screen));
        return;
    }
    auto it = tracks_.find(id);
    if (it == tracks_.end()) return;
    Track& t = it->second;
    if (phase == 1) {
        const PointerEvent e = Event(id, t, screen);
        // Distance counts from the press, so small steps add up: three moves of 5 units in one
        // direction start the drag at 15. That same move also sends the first Drag, whose delta is
        // only the last 5.
        if (!t.dragging && t.drag && t.canvasHandle &&
            glm::length(e.canvas - t.canvas->ScreenToCanvas(t.start)) > kDragThreshold) {
            t.dragging = true;
            if (!(t.drag == t.press)) t.clickable = false;
            Dispatch(*t.drag, PointerPhase::BeginDrag, e);
        }
        if (t.dragging && t.drag) Dispatch(*t.drag, PointerPhase::Drag, e);
        t.last = screen;
        return;
    }
    // Up: the release goes where the press went; a click needs the same element under it.
    Track done = t;
    // Erased before dispatching, so handlers already see this pointer as released; the copy keeps
    // its data usable.
    tracks_.erase(it);
    const PointerEvent e = Event(id, done, screen);
    if (scene::Object* p = done.press.Get()) {
        Dispatch(*p, PointerPhase::Up, e);
        if (done.clickable && !done.dragging) {
            const RaycastHit hit = Raycast(world_, screen);
            if (Bubble(hit.object, false) == p) Dispatch(*p, PointerPhase::Click, e);
        }
    }
    if (done.dragging)
        if (scene::Object* d = done.drag.Get()) Dispatch(*d, PointerPhase::EndDrag, e);
}

// A track exists even when no handler took the press, so a plain image also counts.
bool EventSystem::IsPointerOverUi(int id) const {
    return tracks_.count(id) != 0;
}

void EventSystem::CancelAll() {
    // Works on a copy so that handlers can change the map during the loop. No Click is sent.
    std::vector<std::pair<int, Track>> all(tracks_.begin(), tracks_.end());
    tracks_.clear();
    for (auto& [id, t] : all) {
        const PointerEvent e = Event(id, t, t.last);
        if (scene::Object* p = t.press.Get()) Dispatch(*p, PointerPhase::Up, e);
        if (t.dragging)
            if (scene::Object* d = t.drag.Get()) Dispatch(*d, PointerPhase::EndDrag, e);
    }
}

}  // namespace engine::ui
