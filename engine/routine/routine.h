#pragma once
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

#include "engine/core/time.h"

namespace engine::routine {

class Scheduler;

// A timed routine: a coroutine that waits on game time. Write one as a function returning
// Routine that co_awaits WaitSeconds, NextFrame or WaitUntil, and hand it to a Scheduler
// (or a behaviour's StartRoutine), which runs it to its first wait at once.
class Routine {
  public:
    struct promise_type {
        Scheduler* scheduler = nullptr;
        std::uint64_t entry = 0;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    ~Routine() {
        if (handle_) handle_.destroy();
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;

    // Hands the coroutine over to the scheduler.
    Handle Release() { return std::exchange(handle_, {}); }
    bool valid() const { return static_cast<bool>(handle_); }

  private:
    Handle handle_;
};

// Identifies a started routine; stays safe to use after the routine ended.
struct RoutineHandle {
    std::uint64_t id = 0;
    bool valid() const { return id != 0; }
    friend bool operator==(RoutineHandle, RoutineHandle) = default;
};

// Awaitables. Each registers the suspended routine with its scheduler.
struct WaitTicks {
    core::Ticks ticks;
    bool unscaled = false;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// Waits `seconds` of scaled game time (a wait of 0 still yields one frame).
inline WaitTicks WaitSeconds(double seconds) {
    return WaitTicks{core::SecondsToTicks(seconds), false};
}
// Waits `seconds` of real time, whatever the time scale.
inline WaitTicks WaitRealtime(double seconds) {
    return WaitTicks{core::SecondsToTicks(seconds), true};
}

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

struct WaitUntil {
    std::function<bool()> condition;
    bool await_ready() const { return condition(); }
    void await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};

}  // namespace engine::routine
