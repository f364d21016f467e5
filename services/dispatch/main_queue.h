#pragma once
#include <cstdint>
#include <functional>
#include <mutex>
#include <queue>
#include <vector>

#include "engine/core/time.h"

namespace services::dispatch {

// Hands the SDKs' asynchronous answers to the main thread. Worker threads Post; the SDKs'
// own timers PostAt a moment of unscaled game time; the frame loop calls Drain once per frame
// on the main thread, and only there do callbacks run.
// NOTE: timers run on unscaled time so that an ad's countdown ignores slow motion, and
// headless runs (frames of exactly 1/60 s) repeat exactly.
class MainQueue {
  public:
    using Task = std::function<void()>;

    // Any thread: runs `task` at the next Drain.
    void Post(Task task);
    // Main thread: runs `task` at the first Drain at or after `due`. Tasks due at the same
    // moment run in the order they were posted.
    void PostAt(engine::core::Ticks due, Task task);

    // Main thread: runs everything posted and everything due by `now`, including tasks that
    // these tasks post for `now` or earlier. A task that throws is logged and the rest run.
    void Drain(engine::core::Ticks now);
    // Main thread: runs only what was posted before this call (a client whose answers must
    // wait for the next frame when a task sends again). A task that throws is logged.
    void RunPosted();

    // Tasks waiting (posted or timed); for tests and shutdown checks.
    std::size_t Pending() const;

  private:
    struct Timed {
        engine::core::Ticks due;
        std::uint64_t seq;
        Task task;
    };
    struct Later {
        bool operator()(const Timed& a, const Timed& b) const {
            return a.due != b.due ? a.due > b.due : a.seq > b.seq;
        }
    };

    mutable std::mutex mutex_;
    std::vector<Task> posted_;                                     // guarded by mutex_
    std::priority_queue<Timed, std::vector<Timed>, Later> timed_;  // main thread only
    std::uint64_t nextSeq_ = 0;
};

}  // namespace services::dispatch
