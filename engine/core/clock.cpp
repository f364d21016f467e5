/*
 * Turns each frame's real duration into scaled and unscaled totals and a backlog of physics time.
 * BeginFrame fills the backlog, then TakeFixedSteps drains it in whole steps. A single global
 * pointer, set by the constructor and cleared by the destructor, backs Get.
 */
#include "engine/core/clock.h"

#include <algorithm>
#include <cassert>

namespace engine::core {

namespace {
Clock* gClock = nullptr;
}

Clock::Clock() {
    assert(gClock == nullptr && "only one clock at a time");
    gClock = this;
}

Clock::~Clock() {
    gClock = nullptr;
}

Clock& Clock::Get() {
    assert(gClock != nullptr);
    return *gClock;
}

bool Clock::Exists() {
    return gClock != nullptr;
}

void Clock::BeginFrame(Ticks unscaled) {
    unscaledDelta_ = std::max<Ticks>(0, unscaled);
    scaledDelta_ =
        held_ ? 0 : static_cast<Ticks>(std::llround(static_cast<double>(unscaledDelta_) * timeScale_));
    unscaledTicks_ += unscaledDelta_;
    scaledTicks_ += scaledDelta_;
    fixedBacklog_ += scaledDelta_;
    ++frameCount_;
}

int Clock::TakeFixedSteps() {
    int steps = static_cast<int>(fixedBacklog_ / kFixedStepTicks);
    // The remainder carries over: a backlog of 2.5 steps returns 2 and leaves half a step for the
    // next frame.
    fixedBacklog_ -= static_cast<Ticks>(steps) * kFixedStepTicks;
    if (steps > kMaxFixedStepsPerFrame) {
        // Drop the backlog rather than spiral: the game slows down instead of freezing.
        steps = kMaxFixedStepsPerFrame;
        fixedBacklog_ = 0;
    }
    return steps;
}

void Clock::SetTimeScale(float scale) {
    timeScale_ = std::max(0.0f, scale);
}

}  // namespace engine::core
