#include "engine/ui/focus_navigator.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/slider.h"

namespace engine::ui {

namespace {

// Drawn over every other interface, taking no input.
constexpr int kFrameSortOrder = 30000;
// Canvas units the frame stands off the element, and its two strokes: a light one inside a
// dark one, so it reads on bright and dark screens alike.
constexpr float kFramePad = 8.0f;
constexpr float kInner = 6.0f;
constexpr float kOuter = 4.0f;
const glm::vec4 kInnerColor{1.0f, 0.86f, 0.18f, 1.0f};
const glm::vec4 kOuterColor{0.08f, 0.06f, 0.12f, 0.9f};

std::uint64_t Key(scene::Id id) {
    return (static_cast<std::uint64_t>(id.index) << 32) | id.generation;
}

bool Focusable(const scene::Object& o) {
    if (!o.activeInHierarchy() || !o.GetBehaviour<RectTransform>()) return false;
    if (const auto* b = o.GetBehaviour<Button>(); b && b->CanPress()) return true;
    if (const auto* s = o.GetBehaviour<Slider>(); s && s->interactable && s->isActiveAndEnabled())
        return true;
    return false;
}

// A screen canvas that Candidates walks: enabled, on the screen, under no other canvas.
bool IsRootScreenCanvas(const Canvas& c) {
    const scene::Object* p = c.object().parent();
    return c.enabled() && c.mode == Canvas::Mode::Screen && (!p || !p->GetBehaviourInParent<Canvas>());
}

void Collect(scene::Object& o, std::vector<scene::Object*>& out) {
    if (!o.activeInHierarchy()) return;
    if (Focusable(o)) out.push_back(&o);
    for (scene::Transform* c : o.transform().children()) Collect(c->object(), out);
}

glm::vec2 Center(const scene::Object& o) {
    const Rect r = ScreenRectOf(*o.GetBehaviour<RectTransform>());
    return r.center();
}

// How far a candidate lies in a direction from a rectangle: -1 when it does not lie that way;
// otherwise the distance along it plus a heavy weight on how far it stands out of line, so
// a button in the same row (or column) wins over a nearer one diagonally off.
float DirectionalScore(const Rect& from, const Rect& to, glm::vec2 dir) {
    const glm::vec2 d = to.center() - from.center();
    const float along = glm::dot(d, dir);
    if (along <= 1.0f) return -1.0f;
    const int axis = dir.x != 0.0f ? 1 : 0;  // the perpendicular axis
    const float gap = std::max(0.0f, std::max(to.min[axis] - from.max[axis], from.min[axis] - to.max[axis]));
    const float offset = std::abs(d[axis]);
    return along + gap * 4.0f + offset * 0.5f;
}

}  // namespace

Rect ScreenRectOf(const RectTransform& rect) {
    const Canvas* canvas = rect.canvas();
    Rect out{glm::vec2(std::numeric_limits<float>::max()), glm::vec2(-std::numeric_limits<float>::max())};
    for (const glm::vec3& corner : rect.GetWorldCorners()) {
        const glm::vec2 p = canvas ? canvas->CanvasToScreen(glm::vec2(corner)) : glm::vec2(corner);
        out.min = glm::min(out.min, p);
        out.max = glm::max(out.max, p);
    }
    return out;
}

void FocusNavigator::Awake() {
    scene::Object* frame = object().world().CreateObject("UI_FocusFrame", &object());
    auto* canvas = frame->AddBehaviour<Canvas>();
    canvas->sortOrder = kFrameSortOrder;
    frame->AddBehaviour<RectTransform>()->Stretch();
    // Four dark strokes, then four light ones over them.
    for (int layer = 0; layer < 2; ++layer) {
        for (int side = 0; side < 4; ++side) {
            scene::Object* edge = object().world().CreateObject("Edge", frame);
            auto* rt = edge->AddBehaviour<RectTransform>();
            rt->Anchor({0.0f, 0.0f}).Pivot({0.0f, 0.0f});
            auto* image = edge->AddBehaviour<Image>();
            image->color = layer == 0 ? kOuterColor : kInnerColor;
            image->raycastTarget = false;
            edges_.emplace_back(rt);
        }
    }
    frame_ = frame;
    frame->SetActive(false);
}

std::vector<scene::Object*> FocusNavigator::Candidates() const {
    std::vector<scene::Object*> out;
    scene::Object* root = scope ? scope() : nullptr;
    if (root) {
        Collect(*root, out);
    } else {
        for (Canvas* c : object().world().FindObjectsOfType<Canvas>())
            if (IsRootScreenCanvas(*c)) Collect(c->object(), out);
    }
    // Reading order: rows from the top, left to right; a row is centres within a few pixels.
    std::vector<std::pair<glm::vec2, scene::Object*>> placed;
    placed.reserve(out.size());
    for (scene::Object* o : out) placed.emplace_back(Center(*o), o);
    std::stable_sort(placed.begin(), placed.end(), [](const auto& a, const auto& b) {
        if (std::abs(a.first.y - b.first.y) > 8.0f) return a.first.y < b.first.y;
        return a.first.x < b.first.x;
    });
    for (std::size_t i = 0; i < placed.size(); ++i) out[i] = placed[i].second;
    return out;
}

bool FocusNavigator::IsCandidate(scene::Object& element, const scene::Object* root) const {
    if (!Focusable(element)) return false;
    // Focusable means active in the hierarchy, and so is every object above it: it is collected
    // if it lies under the scope's root, or with none under a canvas Candidates walks.
    for (const scene::Object* o = &element; o; o = o->parent()) {
        if (root) {
            if (o == root) return true;
            continue;
        }
        if (const Canvas* c = o->GetBehaviour<Canvas>(); c && IsRootScreenCanvas(*c)) return true;
    }
    return false;
}

void FocusNavigator::Focus(scene::Object* element) {
    focused_ = element;
    if (element) {
        lastCenter_ = Center(*element);
        Reveal(*element);
    }
}

scene::Object* FocusNavigator::FirstFocus(const std::vector<scene::Object*>& candidates) const {
    for (scene::Object* o : candidates)
        if (const auto* b = o->GetBehaviour<Button>(); b && b->mainButton) return o;
    return candidates.empty() ? nullptr : candidates.front();
}

void FocusNavigator::EnterScope(scene::Object* root) {
    const std::uint64_t key = root ? Key(root->id()) : 0;
    scene::Object* back = nullptr;
    // Back to a screen that lies under the one closing: its old focus, if it can still take
    // it. A screen that comes up anew starts at its main button.
    auto under = std::find_if(stack_.begin(), stack_.end(), [key](const auto& s) { return s.first == key; });
    if (under != stack_.end()) {
        back = under->second.Get();
        stack_.erase(under, stack_.end());
    } else if (scopeKnown_) {
        stack_.emplace_back(scopeWasNull_ ? 0 : Key(scopeRoot_.id()), focused_);
    }
    scopeKnown_ = true;
    sinceScope_ = 0.0f;
    scopeWasNull_ = root == nullptr;
    scopeRoot_ = root;
    focused_.Reset();
    const std::vector<scene::Object*> candidates = Candidates();
    if (back && std::find(candidates.begin(), candidates.end(), back) != candidates.end())
        Focus(back);
    else
        Focus(FirstFocus(candidates));
}

void FocusNavigator::Move(glm::ivec2 direction, const std::vector<scene::Object*>& candidates) {
    scene::Object* from = focused_.Get();
    if (!from) {
        Focus(FirstFocus(candidates));
        return;
    }
    const Rect here = ScreenRectOf(*from->GetBehaviour<RectTransform>());
    // Screen y grows downwards; up is negative there.
    const glm::vec2 dir(static_cast<float>(direction.x), static_cast<float>(-direction.y));
    scene::Object* best = nullptr;
    float bestScore = std::numeric_limits<float>::max();
    for (scene::Object* o : candidates) {
        if (o == from) continue;
        const float score = DirectionalScore(here, ScreenRectOf(*o->GetBehaviour<RectTransform>()), dir);
        if (score >= 0.0f && score < bestScore) {
            bestScore = score;
            best = o;
        }
    }
    if (best) Focus(best);
}

void FocusNavigator::Reveal(scene::Object& element) {
    // Every scroll view it sits in scrolls to show it, innermost first.
    for (scene::Object* o = element.parent(); o; o = o->parent())
        if (auto* scroll = o->GetBehaviour<ScrollRect>(); scroll && scroll->isActiveAndEnabled())
            scroll->ScrollToShow(*element.GetBehaviour<RectTransform>());
    lastCenter_ = Center(element);
}

void FocusNavigator::Tick(const FocusInput& input, float dt) {
    if (input.pointer) shown_ = false;
    if (active && !active()) {
        // The keys steer something else; whether they were in use is still worth knowing.
        if (input.keys && !input.pointer) shown_ = true;
        focused_.Reset();
        lastHeld_ = glm::ivec2(0);
        return;
    }
    scene::Object* root = scope ? scope() : nullptr;
    if (!scopeKnown_ || root != scopeRoot_.Get() || (root == nullptr) != scopeWasNull_) EnterScope(root);
    sinceScope_ += dt;

    // The elements are walked only when a frame needs them (the focus went, a step, Tab): a
    // screen the keys leave alone costs a look up the focused element's parents.
    std::optional<std::vector<scene::Object*>> found;
    auto candidates = [&]() -> const std::vector<scene::Object*>& {
        if (!found) found = Candidates();
        return *found;
    };
    scene::Object* now = focused_.Get();
    if (now && !IsCandidate(*now, root)) now = nullptr;
    if (!now && focused_.id().valid()) {
        // The focused element went (hidden, disabled): its nearest neighbour takes over.
        scene::Object* nearest = nullptr;
        float best = std::numeric_limits<float>::max();
        for (scene::Object* o : candidates()) {
            const float d = glm::length(Center(*o) - lastCenter_);
            if (d < best) {
                best = d;
                nearest = o;
            }
        }
        Focus(nearest);
    } else if (!now) {
        Focus(FirstFocus(candidates()));
    }

    // A held direction steps once, then repeats after a pause.
    bool step = false;
    if (input.held != lastHeld_) {
        step = input.held != glm::ivec2(0);
        heldFor_ = 0.0f;
        nextRepeat_ = repeatDelay;
    } else if (input.held != glm::ivec2(0)) {
        heldFor_ += dt;
        if (heldFor_ >= nextRepeat_) {
            step = true;
            nextRepeat_ += repeatEvery;
        }
    }
    lastHeld_ = input.held;

    const bool submit = input.submit && sinceScope_ >= settleTime;
    const bool wantsFocus = step || input.tab != 0 || submit;
    // The first key after a pointer only shows where the focus is.
    if ((wantsFocus || input.keys) && !shown_ && !input.pointer) {
        shown_ = true;
        if (scene::Object* f = focused_.Get()) Reveal(*f);
        return;
    }
    scene::Object* f = focused_.Get();
    if (step) {
        // A focused slider takes left and right as its value; up and down leave it.
        auto* slider = f ? f->GetBehaviour<Slider>() : nullptr;
        if (slider && input.held.x != 0 && input.held.y == 0) {
            const float span = slider->maxValue - slider->minValue;
            const float stepSize = slider->wholeNumbers ? 1.0f : span / 10.0f;
            slider->SetValue(slider->value() + stepSize * static_cast<float>(input.held.x));
        } else {
            glm::ivec2 dir = input.held;
            // Diagonals (a stick pushed aslant) go by their stronger axis; both count as one.
            if (dir.x != 0 && dir.y != 0) dir.x = 0;
            Move(dir, candidates());
        }
    }
    if (input.tab != 0 && !candidates().empty()) {
        const std::vector<scene::Object*>& all = candidates();
        auto it = std::find(all.begin(), all.end(), focused_.Get());
        std::ptrdiff_t i = it == all.end() ? 0 : it - all.begin() + input.tab;
        const auto n = static_cast<std::ptrdiff_t>(all.size());
        Focus(all[static_cast<std::size_t>(((i % n) + n) % n)]);
    }
    if (submit)
        if (scene::Object* target = focused_.Get())
            if (auto* button = target->GetBehaviour<Button>()) button->Tap();
}

void FocusNavigator::LateUpdate() {
    PlaceFrame();
}

void FocusNavigator::PlaceFrame() {
    scene::Object* frame = frame_.Get();
    if (!frame) return;
    scene::Object* f = focused_.Get();
    const bool show = shown_ && f && Focusable(*f) && (!active || active());
    if (frame->activeInHierarchy() != show) frame->SetActive(show);
    if (!show) return;
    const Canvas* canvas = frame->GetBehaviour<Canvas>();
    const Rect px = ScreenRectOf(*f->GetBehaviour<RectTransform>());
    // Screen pixels (y down) to the frame canvas (y up).
    const glm::vec2 a = canvas->ScreenToCanvas({px.min.x, px.max.y});
    const glm::vec2 b = canvas->ScreenToCanvas({px.max.x, px.min.y});
    for (int layer = 0; layer < 2; ++layer) {
        const float pad = kFramePad + kInner + (layer == 0 ? kOuter : 0.0f);
        const float w = layer == 0 ? kInner + 2.0f * kOuter : kInner;
        const glm::vec2 lo = a - glm::vec2(pad), hi = b + glm::vec2(pad);
        const glm::vec2 size = hi - lo;
        const glm::vec4 boxes[4] = {
            {lo.x, lo.y, size.x, w},      // bottom
            {lo.x, hi.y - w, size.x, w},  // top
            {lo.x, lo.y, w, size.y},      // left
            {hi.x - w, lo.y, w, size.y},  // right
        };
        for (int side = 0; side < 4; ++side) {
            RectTransform* rt = edges_[static_cast<std::size_t>(layer * 4 + side)].Get();
            if (!rt) continue;
            const glm::vec4 box = boxes[side];
            rt->At({box.x, box.y}).Size({box.z, box.w});
        }
    }
}

}  // namespace engine::ui
