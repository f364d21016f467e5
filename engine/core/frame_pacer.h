#pragma once
#include <chrono>
#include <functional>

namespace engine::core {

// Holds a windowed loop to its target frame rate when the swap does not wait for the display
// (no vsync under a virtual X server, on many desktops, or with it switched off): without it
// a menu draws hundreds of frames a second and the battery pays for each. Frames fall on a
// fixed grid of deadlines so the average rate is exact; the sleep ends a little early and
// the last fraction of a millisecond is spun, since a sleep wakes late by a scheduler tick.
class FramePacer {
  public:
    using TimePoint = std::chrono::steady_clock::time_point;
    using Duration = std::chrono::steady_clock::duration;

    // Real time by default; tests give their own clock and sleep.
    FramePacer();
    FramePacer(std::function<TimePoint()> now, std::function<void(TimePoint)> sleepUntil);

    // Waits until the next frame deadline at `framesPerSecond`; returns at once for 0 or less.
    // A frame that arrives late, or so close to its deadline that a waiting swap must have
    // brought it there, starts a new grid from now instead of being made up for.
    void Wait(int framesPerSecond);

    // How much of the wait is spun rather than slept.
    static constexpr Duration kSpin = std::chrono::microseconds(250);
    // A frame this close to its deadline counts as on time: a display that refreshes a
    // little faster than the target must not have the pacer skip its vertical blanks.
    static constexpr Duration kOnTime = std::chrono::microseconds(500);

  private:
    std::function<TimePoint()> now_;
    std::function<void(TimePoint)> sleepUntil_;
    TimePoint deadline_{};
    int framesPerSecond_ = 0;
};

}  // namespace engine::core
