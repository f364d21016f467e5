#pragma once
#include <cstdint>
#include <functional>
#include <queue>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/routine/routine.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/lifecycle_listener.h"
#include "engine/scene/registry.h"

namespace engine::scene {
class World;
}  // namespace engine::scene

namespace engine::routine {

// Runs timed routines on game time. A routine belongs to a behaviour and ends when that
// behaviour's object is deactivated or destroyed, as well as when stopped by handle or name.
class Scheduler final : public scene::LifecycleListener {
  public:
    explicit Scheduler(scene::World& world);
    ~Scheduler() override;
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    static Scheduler& Get();
    static bool Exists();

    // Runs `routine` until its first wait. Refused (invalid handle) when the owner is not active.
    RoutineHandle Start(scene::Behaviour& owner, Routine routine, std::string name = {});
    void Stop(RoutineHandle handle);
    void Stop(scene::Behaviour& owner, std::string_view name);
    void StopAll(scene::Behaviour& owner);
    bool IsRunning(RoutineHandle handle) const;
    std::size_t Count() const { return entries_.size(); }

    // Resumes every routine whose wait is over. Called once per frame after Update.
    void Tick();

    // Used by the awaitables.
    void WaitTicks(std::uint64_t entry, core::Ticks ticks, bool unscaled);
    void WaitFrame(std::uint64_t entry);
    void WaitCondition(std::uint64_t entry, std::function<bool()> condition);

    void OnObjectDeactivated(scene::Object& object) override;
    void OnObjectDestroyed(scene::Object& object) override;

  private:
    struct Entry {
        Routine::Handle coroutine;
        scene::Id owner;        // behaviour
        scene::Id ownerObject;  // its object
        std::string name;
        std::function<bool()> condition;
        bool running = false;
        bool killed = false;
    };
    struct Timed {
        core::Ticks wake;
        std::uint64_t seq;
        std::uint64_t entry;
        bool operator>(const Timed& o) const { return wake != o.wake ? wake > o.wake : seq > o.seq; }
    };
    using TimedQueue = std::priority_queue<Timed, std::vector<Timed>, std::greater<>>;

    void Resume(std::uint64_t id);
    void Kill(std::uint64_t id);
    // Kills the routines of one object that match; only that object's routines are visited.
    void KillWhere(scene::Id object, const std::function<bool(const Entry&)>& match);
    static std::uint64_t Key(scene::Id id) { return (std::uint64_t{id.generation} << 32) | id.index; }
    void DrainQueue(TimedQueue& queue, core::Ticks now);

    scene::World& world_;
    std::unordered_map<std::uint64_t, Entry> entries_;
    std::unordered_map<std::uint64_t, std::vector<std::uint64_t>> byObject_;  // object key -> entries
    TimedQueue scaled_;
    TimedQueue unscaled_;
    struct FrameWait {
        std::uint64_t entry;
        std::int64_t frame;  // frame it began waiting in; it resumes in a later one
    };
    std::vector<FrameWait> frameWaiters_;
    std::vector<std::uint64_t> conditionWaiters_;
    std::vector<Timed> deferred_[2];  // waits registered while ticking: [scaled, unscaled]
    bool ticking_ = false;
    std::uint64_t nextId_ = 1;
    std::uint64_t nextSeq_ = 0;
};

}  // namespace engine::routine
