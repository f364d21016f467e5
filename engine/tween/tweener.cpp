/*
 * Advances timed interpolations once per Tick and hands out Tween handles that refer to them by
 * id. A factory such as Move or Value registers its callbacks through Add, and the Set calls on
 * the returned handle then edit the stored data. Tick steps each running tween, which waits out
 * its delay, runs begin once and then feeds eased progress to apply until its loops are used up.
 * An ended tween is only marked dead; Compact erases it at the end of a Tick, so callbacks may
 * kill tweens while the list is being walked.
 */
#include "engine/tween/tweener.h"

#include <algorithm>
#include <cassert>

#include "engine/core/clock.h"
#include "engine/scene/handle.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace engine::tween {

namespace {
Tweener* gTweener = nullptr;
}

Tweener::Tweener(scene::World& world) : world_(world) {
    assert(gTweener == nullptr);
    gTweener = this;
    world_.AddListener(this);
}

Tweener::~Tweener() {
    // world_ is a plain reference, so the tweener must be destroyed before the world.
    world_.RemoveListener(this);
    gTweener = nullptr;
}

Tweener& Tweener::Get() {
    assert(gTweener != nullptr);
    return *gTweener;
}

bool Tweener::Exists() {
    return gTweener != nullptr;
}

Tween Tweener::Add(float duration, std::function<void()> begin, std::function<void(float)> apply) {
    auto d = std::make_unique<Data>();
    d->id = nextId_++;
    // A negative duration becomes 0, which makes each step complete one whole loop. begin may be
    // empty, but apply may not, as it is called untested.
    d->duration = std::max(0.0f, duration);
    d->begin = std::move(begin);
    d->apply = std::move(apply);
    byId_[d->id] = d.get();
    const std::uint64_t id = d->id;
    tweens_.push_back(std::move(d));
    ++live_;
    return Tween(id);
}

Tweener::Data* Tweener::Find(std::uint64_t id) {
    auto it = byId_.find(id);
    // A dead tween counts as gone even before Compact erases it, so handle calls stop having an
    // effect from the moment it dies.
    return it == byId_.end() || it->second->dead ? nullptr : it->second;
}

void Tweener::Tick() {
    const core::Clock& clock = core::Clock::Get();
    const float scaled = clock.DeltaTime();
    const float unscaled = clock.UnscaledDeltaTime();
    // Index loop: callbacks may add tweens, which land at the end and start next frame.
    const std::size_t n = tweens_.size();
    for (std::size_t i = 0; i < n; ++i) {
        // Data sits behind a unique_ptr, so this reference stays good when a callback's Add makes
        // tweens_ reallocate.
        Data& d = *tweens_[i];
        if (d.dead || d.paused) continue;
        if (d.target.valid() && scene::Registry::Get().Lookup(d.target) == nullptr) {
            d.dead = true;
            continue;
        }
        Step(d, d.unscaled ? unscaled : scaled);
    }
    Compact();
}

void Tweener::Step(Data& d, float dt) {
    if (d.delay > 0.0f) {
        d.delay -= dt;
        if (d.delay > 0.0f) return;
        // With 0.3 s of delay left and a frame of 0.5 s, delay becomes -0.2 and the tween advances
        // by 0.2 s at once.
        dt = -d.delay;  // carry what is left of this frame into the tween
        d.delay = 0.0f;
    }
    if (!d.begun) {
        d.begun = true;
        // begin is put off until the delay is over, so getter-based tweens start from the value
        // found then, not from the one at creation.
        if (d.begin) d.begin();
        if (d.dead) return;
    }
    d.elapsed += dt;
    for (;;) {
        const bool backwards = d.loopType == LoopType::Yoyo && (d.loopsDone % 2 == 1);
        const float t = d.duration <= 0.0f ? 1.0f : std::min(1.0f, d.elapsed / d.duration);
        const float eased = Evaluate(d.ease, backwards ? 1.0f - t : t);
        d.apply(eased);
        // apply may destroy the target, and OnObjectDestroyed then marks this tween dead; neither
        // onUpdate nor completion follows.
        if (d.dead) return;
        if (d.onUpdate) d.onUpdate();
        if (d.dead || t < 1.0f) return;
        ++d.loopsDone;
        if (d.loops >= 0 && d.loopsDone >= d.loops) {
            Complete(d);
            return;
        }
        // Time left over goes to the next loop: with endless loops, a duration of 1 and 2.5
        // elapsed, apply is called for the end of loop 0, the end of loop 1 and the middle of loop
        // 2.
        d.elapsed -= d.duration;
        // Stopping at exactly 0 leaves the end value in place for this frame. A duration of 0
        // stops after one loop per step, as endless loops would otherwise spin here forever.
        if (d.duration <= 0.0f || d.elapsed <= 0.0f) {
            d.elapsed = std::max(0.0f, d.elapsed);
            return;
        }
    }
}

void Tweener::Complete(Data& d) {
    // Marked dead first, so the callback sees the tween as inactive and a Kill on it from inside
    // does nothing.
    d.dead = true;
    if (d.onComplete) {
        auto callback = std::move(d.onComplete);
        callback();
    }
}

void Tweener::Compact() {
    auto alive = std::remove_if(tweens_.begin(), tweens_.end(), [this](const std::unique_ptr<Data>& d) {
        if (!d->dead) return false;
        byId_.erase(d->id);
        return true;
    });
    tweens_.erase(alive, tweens_.end());
    live_ = tweens_.size();
}

int Tweener::KillTarget(scene::Object& target, bool complete) {
    int killed = 0;
    const scene::Id id = target.id();
    // The size is read again on each pass because completing a tween runs callbacks that may add
    // more; a new one on the same target is killed too.
    for (std::size_t i = 0; i < tweens_.size(); ++i) {
        Data& d = *tweens_[i];
        if (d.dead || !(d.target == id)) continue;
        ++killed;
        Tween(d.id).Kill(complete);
    }
    return killed;
}

void Tweener::KillAll() {
    for (auto& d : tweens_) d->dead = true;
}

void Tweener::OnObjectDestroyed(scene::Object& object) {
    // Only marks them, because this can run inside Tick's walk through a callback, where erasing
    // would shift the list.
    for (auto& d : tweens_)
        if (d->target == object.id()) d->dead = true;
}

// ---------------------------------------------------------------- Tween handle

// Applies `change` to the tween's data if it is still running.
template <class F>
void Tween::Change(F&& change) const {
    if (!Tweener::Exists()) return;
    if (auto* d = Tweener::Get().Find(id_)) change(*d);
}

Tween& Tween::SetEase(Ease ease) {
    Change([&](auto& d) { d.ease = ease; });
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    Change([&](auto& d) { d.delay = std::max(0.0f, seconds); });
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    Change([&](auto& d) {
        // A negative count loops without end, and 0 is stored as 1.
        d.loops = loops == 0 ? 1 : loops;
        d.loopType = type;
    });
    return *this;
}

Tween& Tween::SetTarget(scene::Object* target) {
    Change([&](auto& d) { d.target = target ? target->id() : scene::Id{}; });
    return *this;
}

Tween& Tween::SetUnscaled(bool unscaled) {
    Change([&](auto& d) { d.unscaled = unscaled; });
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
    Change([&](auto& d) { d.onUpdate = std::move(callback); });
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    Change([&](auto& d) { d.onComplete = std::move(callback); });
    return *this;
}

Tween& Tween::Pause() {
    Change([](auto& d) { d.paused = true; });
    return *this;
}

Tween& Tween::Play() {
    Change([](auto& d) { d.paused = false; });
    return *this;
}

void Tween::Kill(bool complete) {
    if (!Tweener::Exists()) return;
    Tweener& tweener = Tweener::Get();
    Tweener::Data* d = tweener.Find(id_);
    if (!d) return;
    if (complete) {
        if (!d->begun) {
            d->begun = true;
            if (d->begin) d->begin();
        }
        // An even number of Yoyo loops ends where it began: with 2, the last loop runs backwards,
        // so the final progress is 0. Endless loops finish at 1.
        const bool backwards = d->loopType == LoopType::Yoyo && d->loops > 0 && (d->loops % 2 == 0);
        if (!d->dead) d->apply(backwards ? 0.0f : 1.0f);
        tweener.Complete(*d);
    } else {
        d->dead = true;
    }
}

bool Tween::IsActive() const {
    return Tweener::Exists() && Tweener::Get().Find(id_) != nullptr;
}

bool Tween::IsPlaying() const {
    if (!Tweener::Exists()) return false;
    auto* d = Tweener::Get().Find(id_);
    return d && !d->paused;
}

// ---------------------------------------------------------------- factories

Tween Value(float from, float to, float duration, std::function<void(float)> onValue) {
    return Tweener::Get().Add(duration, nullptr, [from, to, onValue = std::move(onValue)](float p) {
        onValue(from + (to - from) * p);
    });
}

namespace {
template <class V>
Tween ToImpl(std::function<V()> getter, std::function<void(V)> setter, V to, float duration) {
    // Shared because begin writes the start value and apply, a separate callable, reads it.
    auto from = std::make_shared<V>();
    return Tweener::Get().Add(
        duration, [from, getter = std::move(getter)] { *from = getter(); },
        [from, to, setter = std::move(setter)](float p) { setter(*from + (to - *from) * p); });
}
}  // namespace

Tween To(std::function<float()> getter, std::function<void(float)> setter, float to, float duration) {
    return ToImpl<float>(std::move(getter), std::move(setter), to, duration);
}
Tween To(std::function<glm::vec3()> getter, std::function<void(glm::vec3)> setter, glm::vec3 to,
         float duration) {
    return ToImpl<glm::vec3>(std::move(getter), std::move(setter), to, duration);
}
Tween To(std::function<glm::vec4()> getter, std::function<void(glm::vec4)> setter, glm::vec4 to,
         float duration) {
    return ToImpl<glm::vec4>(std::move(getter), std::move(setter), to, duration);
}

// The object tweens look their object up through a handle on every step: the tween is
// killed with the object, but a callback may still run in the frame it dies.
Tween Move(scene::Object& object, glm::vec3 to, float duration) {
    scene::ObjectHandle h(&object);
    return To([h] { return h ? h->transform().position() : glm::vec3(0.0f); },
              [h](glm::vec3 v) {
                  if (h) h->transform().SetPosition(v);
              },
              to, duration)
        .SetTarget(&object);
}

Tween LocalMove(scene::Object& object, glm::vec3 to, float duration) {
    scene::ObjectHandle h(&object);
    return To([h] { return h ? h->transform().localPosition() : glm::vec3(0.0f); },
              [h](glm::vec3 v) {
                  if (h) h->transform().SetLocalPosition(v);
              },
              to, duration)
        .SetTarget(&object);
}

Tween Scale(scene::Object& object, glm::vec3 to, float duration) {
    scene::ObjectHandle h(&object);
    return To([h] { return h ? h->transform().localScale() : glm::vec3(1.0f); },
              [h](glm::vec3 v) {
                  if (h) h->transform().SetLocalScale(v);
              },
              to, duration)
        .SetTarget(&object);
}

Tween LocalRotate(scene::Object& object, glm::vec3 eulerDegrees, float duration) {
    scene::ObjectHandle h(&object);
    // Each angle is blended as a plain number, not along the shortest turn: from -170 to 170 it
    // passes through 0 and covers 340 degrees.
    return To(
               [h] {
                   return h ? glm::degrees(glm::eulerAngles(h->transform().localRotation()))
                            : glm::vec3(0.0f);
               },
               [h](glm::vec3 v) {
                   if (h) h->transform().SetLocalEulerAngles(v);
               },
               eulerDegrees, duration)
        .SetTarget(&object);
}

int Kill(scene::Object& target, bool complete) {
    return Tweener::Get().KillTarget(target, complete);
}

}  // namespace engine::tween
