#pragma once
// Game time is counted in integer ticks so that waits never drift: an accumulated
// double resumes a one-second wait a frame late after enough frames.
#include <cmath>
#include <cstdint>

namespace engine::core {

using Ticks = std::int64_t;

// Divisible by 60 (headless frame), 50 (physics step), and by the usual scales' denominators.
inline constexpr Ticks kTicksPerSecond = 6'000'000;
inline constexpr Ticks kFixedStepTicks = kTicksPerSecond / 50;
inline constexpr Ticks kHeadlessFrameTicks = kTicksPerSecond / 60;
inline constexpr float kFixedDeltaTime = 1.0f / 50.0f;

inline Ticks SecondsToTicks(double seconds) {
    return static_cast<Ticks>(std::llround(seconds * kTicksPerSecond));
}
inline double TicksToSeconds(Ticks ticks) {
    return static_cast<double>(ticks) / kTicksPerSecond;
}

}  // namespace engine::core
