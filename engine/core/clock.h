#pragma once
#include "engine/core/time.h"

namespace engine::core {

// Scaled and unscaled game time, advanced once per frame by the frame loop.
// NOTE: the time scale also scales the physics step, so physics slows down with the game.
class Clock {
  public:
    Clock();
    ~Clock();
    Clock(const Clock&) = delete;
    Clock& operator=(const Clock&) = delete;

    // The clock of the running engine. There is exactly one while an engine exists.
    static Clock& Get();
    static bool Exists();

    // Starts a new frame that lasted `unscaled` real ticks.
    void BeginFrame(Ticks unscaled);

    // Physics steps due this frame; the backlog is capped so a stall never locks the game up.
    int TakeFixedSteps();

    Ticks Now() const { return scaledTicks_; }
    Ticks UnscaledNow() const { return unscaledTicks_; }
    Ticks DeltaTicks() const { return scaledDelta_; }
    Ticks UnscaledDeltaTicks() const { return unscaledDelta_; }

    float DeltaTime() const { return static_cast<float>(TicksToSeconds(scaledDelta_)); }
    float UnscaledDeltaTime() const { return static_cast<float>(TicksToSeconds(unscaledDelta_)); }
    double Time() const { return TicksToSeconds(scaledTicks_); }
    double UnscaledTime() const { return TicksToSeconds(unscaledTicks_); }
    std::int64_t FrameCount() const { return frameCount_; }

    float TimeScale() const { return timeScale_; }
    void SetTimeScale(float scale);

    // A held game stands still whatever the time scale: scaled time, physics, routines and
    // tweens on game time stop; unscaled time runs on for what moves over the held game.
    // Kept apart from the time scale so a slow motion survives a hold. Each holder holds and
    // lets go on its own (a pause screen, a full-screen ad over it): the game runs again once
    // none holds it.
    enum Holder : unsigned { kHeldByGame = 1u, kHeldByOverlay = 2u };
    bool Held() const { return held_ != 0; }
    void SetHeld(bool held, Holder by = kHeldByGame) { held_ = held ? (held_ | by) : (held_ & ~by); }

    int TargetFrameRate() const { return targetFrameRate_; }
    void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }

    static constexpr int kMaxFixedStepsPerFrame = 8;

  private:
    Ticks scaledTicks_ = 0;
    Ticks unscaledTicks_ = 0;
    Ticks scaledDelta_ = 0;
    Ticks unscaledDelta_ = 0;
    Ticks fixedBacklog_ = 0;
    std::int64_t frameCount_ = 0;
    float timeScale_ = 1.0f;
    unsigned held_ = 0;
    int targetFrameRate_ = 60;
};

}  // namespace engine::core
