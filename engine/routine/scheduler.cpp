/*
 * Keeps suspended coroutines in entries_ by id and resumes them as their waits end. Start takes
 * over a routine's frame and runs it to its first wait, where the awaitable files the id in a
 * timed queue, the frame list or the condition list. Tick goes through those lists and resumes
 * what is due, and a resumed routine files its next wait the same way. Stopping removes the entry
 * but leaves its id in the wait lists; ids are not reused, so such leftovers are skipped when
 * their turn comes.
 */
#include "engine/routine/scheduler.h"

#include <cassert>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace engine::routine {

namespace {
Scheduler* gScheduler = nullptr;
}

void WaitTicks::await_suspend(Routine::Handle h) const {
    h.promise().scheduler->WaitTicks(h.promise().entry, ticks, unscaled);
}

void NextFrame::await_suspend(Routine::Handle h) const {
    h.promise().scheduler->WaitFrame(h.promise().entry);
}

void WaitUntil::await_suspend(Routine::Handle h) {
    h.promise().scheduler->WaitCondition(h.promise().entry, std::move(condition));
}

// One scheduler may exist at a time, and the world must outlive it, because the destructor
// unregisters from it.
Scheduler::Scheduler(scene::World& world) : world_(world) {
    assert(gScheduler == nullptr);
    gScheduler = this;
    world_.AddListener(this);
}

Scheduler::~Scheduler() {
    world_.RemoveListener(this);
    for (auto& [id, e] : entries_) e.coroutine.destroy();
    entries_.clear();
    gScheduler = nullptr;
}

Scheduler& Scheduler::Get() {
    assert(gScheduler != nullptr);
    return *gScheduler;
}

bool Scheduler::Exists() {
    return gScheduler != nullptr;
}

RoutineHandle Scheduler::Start(scene::Behaviour& owner, Routine routine, std::string name) {
    if (!routine.valid()) return {};
    if (!owner.object().activeInHierarchy()) {
        core::Log("[Scheduler] - routine not started: object " + owner.object().name() + " is inactive");
        return {};  // the routine is destroyed with `routine`
    }
    const std::uint64_t id = nextId_++;
    Routine::Handle h = routine.Release();
    // Set before the first resume, since the awaitables find the scheduler and their entry through
    // the promise.
    h.promise().scheduler = this;
    h.promise().entry = id;
    entries_.emplace(id, Entry{h, owner.id(), owner.object().id(), std::move(name), {}, false, false});
    byObject_[Key(owner.object().id())].push_back(id);
    // The routine may finish inside this call; the returned handle then matches no entry and
    // IsRunning gives false.
    Resume(id);
    return RoutineHandle{id};
}

void Scheduler::Resume(std::uint64_t id) {
    auto it = entries_.find(id);
    if (it == entries_.end() || it->second.killed) return;
    it->second.running = true;
    Routine::Handle h = it->second.coroutine;
    h.resume();
    // The routine may have started others (rehashing the map): look the entry up again.
    it = entries_.find(id);
    // Holds because Kill only marks an entry that is running and leaves it in the map.
    assert(it != entries_.end());
    // Cleared before the Kill below, which would otherwise just mark the entry again. A finished
    // coroutine is still suspended at its final point, so its frame has to be destroyed there.
    it->second.running = false;
    if (h.done() || it->second.killed) {
        it->second.killed = true;
        it->second.running = false;
        Kill(id);
    }
}

void Scheduler::Kill(std::uint64_t id) {
    auto it = entries_.find(id);
    if (it == entries_.end()) return;
    if (it->second.running) {
        // It is on the call stack right now; it is destroyed when it next suspends.
        it->second.killed = true;
        return;
    }
    // Key and handle are copied out because the erase ends the entry. A Kill of the same id made
    // during the destroy finds nothing and returns.
    const std::uint64_t key = Key(it->second.ownerObject);
    Routine::Handle coroutine = it->second.coroutine;
    entries_.erase(it);
    if (auto list = byObject_.find(key); list != byObject_.end()) {
        std::erase(list->second, id);
        if (list->second.empty()) byObject_.erase(list);
    }
    // Destroyed last: the coroutine's locals may own things whose destructors start routines.
    coroutine.destroy();
}

void Scheduler::KillWhere(scene::Id object, const std::function<bool(const Entry&)>& match) {
    auto list = byObject_.find(Key(object));
    if (list == byObject_.end()) return;
    // Ids are gathered first, since Kill erases from the very list being walked and drops it once
    // empty.
    std::vector<std::uint64_t> doomed;
    for (std::uint64_t id : list->second) {
        auto it = entries_.find(id);
        if (it != entries_.end() && !it->second.killed && match(it->second)) doomed.push_back(id);
    }
    for (std::uint64_t id : doomed) Kill(id);
}

void Scheduler::Stop(RoutineHandle handle) {
    Kill(handle.id);
}

// Names need not be unique: every routine this behaviour started under `name` ends, while those of
// other behaviours on the object go on.
void Scheduler::Stop(scene::Behaviour& owner, std::string_view name) {
    const scene::Id ownerId = owner.id();
    KillWhere(owner.object().id(), [&](const Entry& e) { return e.owner == ownerId && e.name == name; });
}

void Scheduler::StopAll(scene::Behaviour& owner) {
    const scene::Id ownerId = owner.id();
    KillWhere(owner.object().id(), [&](const Entry& e) { return e.owner == ownerId; });
}

bool Scheduler::IsRunning(RoutineHandle handle) const {
    auto it = entries_.find(handle.id);
    return it != entries_.end() && !it->second.killed;
}

// Takes the routines of every behaviour on the object, whichever of them started them.
void Scheduler::OnObjectDeactivated(scene::Object& object) {
    KillWhere(object.id(), [](const Entry&) { return true; });
}

void Scheduler::OnObjectDestroyed(scene::Object& object) {
    OnObjectDeactivated(object);
}

void Scheduler::WaitTicks(std::uint64_t entry, core::Ticks ticks, bool unscaled) {
    // A zero wait is a frame wait: due "now", it would otherwise resume in this frame's tick.
    if (ticks <= 0) return WaitFrame(entry);
    const core::Clock& clock = core::Clock::Get();
    const core::Ticks now = unscaled ? clock.UnscaledNow() : clock.Now();
    // At time 100 a wait of 5 is due at 105; equal wake times resume in the order they were
    // registered, through seq.
    Timed t{now + std::max<core::Ticks>(ticks, 0), nextSeq_++, entry};
    // Held aside while Tick runs, so the queues being drained gain no new entries.
    if (ticking_) {
        deferred_[unscaled ? 1 : 0].push_back(t);
    } else {
        (unscaled ? unscaled_ : scaled_).push(t);
    }
}

void Scheduler::WaitFrame(std::uint64_t entry) {
    frameWaiters_.push_back(FrameWait{entry, core::Clock::Get().FrameCount()});
}

void Scheduler::WaitCondition(std::uint64_t entry, std::function<bool()> condition) {
    auto it = entries_.find(entry);
    if (it == entries_.end()) return;
    it->second.condition = std::move(condition);
    conditionWaiters_.push_back(entry);
}

// Catches up on all that is overdue, earliest first: at 120, waits due at 105 and 118 both resume,
// in that order.
void Scheduler::DrainQueue(TimedQueue& queue, core::Ticks now) {
    while (!queue.empty() && queue.top().wake <= now) {
        const std::uint64_t id = queue.top().entry;
        queue.pop();
        Resume(id);
    }
}

void Scheduler::Tick() {
    const core::Clock& clock = core::Clock::Get();
    ticking_ = true;
    // Waits registered during this tick go to next frame at the earliest: a zero wait in
    // a loop must not spin forever inside one frame.
    std::vector<FrameWait> frame;
    // Swapping leaves the members empty to collect new waits, so the loops below walk lists that
    // resumed routines cannot change.
    frame.swap(frameWaiters_);
    std::vector<std::uint64_t> conditions;
    conditions.swap(conditionWaiters_);

    DrainQueue(scaled_, clock.Now());
    DrainQueue(unscaled_, clock.UnscaledNow());
    for (const FrameWait& w : frame) {
        // Began waiting earlier in this frame (from Update, say): that is next frame's turn.
        if (w.frame >= clock.FrameCount())
            frameWaiters_.push_back(w);
        else
            Resume(w.entry);
    }
    // Conditions are polled once per tick, after the timed and frame waits; ids whose routine has
    // ended drop out here.
    for (std::uint64_t id : conditions) {
        auto it = entries_.find(id);
        if (it == entries_.end()) continue;
        if (it->second.condition && !it->second.condition()) {
            conditionWaiters_.push_back(id);
            continue;
        }
        it = entries_.find(id);  // the condition may have started routines
        if (it == entries_.end()) continue;
        // Dropped before the resume, so what the condition captured is released before the routine
        // goes on.
        it->second.condition = nullptr;
        Resume(id);
    }
    // From here waits go straight to the queues again, and the ones held aside join them for a
    // later tick.
    ticking_ = false;
    for (const Timed& t : deferred_[0]) scaled_.push(t);
    for (const Timed& t : deferred_[1]) unscaled_.push(t);
    deferred_[0].clear();
    deferred_[1].clear();
}

}  // namespace engine::routine
