/*
 * Holds each frame back to a deadline, with the clock and the sleep passed in as functions. Wait
 * keeps the deadline and its rate between calls, and either restarts the grid from now or sleeps
 * and moves on by one period.
 */
#include "engine/core/frame_pacer.h"

#include <thread>

namespace engine::core {

FramePacer::FramePacer()
    : FramePacer([] { return std::chrono::steady_clock::now(); },
                 [](TimePoint until) {
                     if (until - std::chrono::steady_clock::now() > kSpin)
                         std::this_thread::sleep_until(until - kSpin);
                     while (std::chrono::steady_clock::now() < until) std::this_thread::yield();
                 }) {}

FramePacer::FramePacer(std::function<TimePoint()> now, std::function<void(TimePoint)> sleepUntil)
    : now_(std::move(now)), sleepUntil_(std::move(sleepUntil)) {}

void FramePacer::Wait(int framesPerSecond) {
    if (framesPerSecond <= 0) return;
    const auto period =
        std::chrono::duration_cast<Duration>(std::chrono::duration<double>(1.0 / framesPerSecond));
    const TimePoint now = now_();
    if (framesPerSecond != framesPerSecond_ || deadline_ == TimePoint{}) {
        // A new rate (or the first frame) starts its grid here.
        framesPerSecond_ = framesPerSecond;
        deadline_ = now + period;
        return;
    }
    if (now + kOnTime >= deadline_) {
        deadline_ = now + period;
        return;
    }
    sleepUntil_(deadline_);
    // Counted from the old deadline, not from the time of waking, so a late wake does not lengthen
    // the following periods.
    deadline_ += period;
}

}  // namespace engine::core
