#pragma once
#include <functional>
#include <vector>

#include "engine/audio/audio_system.h"
#include "engine/core/clock.h"
#include "engine/input/input.h"
#include "engine/physics/physics_world.h"
#include "engine/prefs/store.h"
#include "engine/routine/scheduler.h"
#include "engine/scene/world.h"
#include "engine/tween/tweener.h"

namespace engine::platform {

// Owns the engine's modules and runs one frame in this order:
//   input (fed before Step) -> fixed steps of 1/50 s (FixedUpdate, then each physics step
//   hook, which delivers its collision and trigger events) -> Update with the scaled frame
//   time -> timed routines -> tweens -> LateUpdate -> audio (frame-clocked back ends mix the
//   frame's unscaled time) -> (render) -> EndFrame, which frees
//   destroyed objects and performs a scene load asked for during the frame.
class Engine {
  public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Get();
    static bool Exists();

    core::Clock& clock() { return clock_; }
    scene::World& world() { return world_; }
    routine::Scheduler& scheduler() { return scheduler_; }
    tween::Tweener& tweener() { return tweener_; }
    prefs::Store& prefs() { return prefs_; }
    input::Input& input() { return input_; }
    physics::PhysicsWorld& physics() { return physics_; }
    audio::AudioSystem& audio() { return audio_; }

    // Runs after FixedUpdate in every fixed step (the physics world plugs in here).
    void AddFixedStepHook(std::function<void()> hook) { fixedHooks_.push_back(std::move(hook)); }
    // Runs every frame right after the fixed steps, before Update (for interpolation, UI input).
    void AddPreUpdateHook(std::function<void()> hook) { preUpdateHooks_.push_back(std::move(hook)); }

    // Everything up to and including LateUpdate, for a frame that lasted `unscaled` ticks.
    void Step(core::Ticks unscaled);
    void EndFrame();
    // Step + EndFrame, for headless runs and tests.
    void Frame(core::Ticks unscaled = core::kHeadlessFrameTicks) {
        Step(unscaled);
        EndFrame();
    }
    // Runs frames of 1/60 s until `seconds` of unscaled time have passed.
    void RunFor(double seconds);

    // The app went to the background (true) or came back (false): audio pauses, behaviours
    // hear OnApplicationPause, then each pause hook runs. Repeats of the same state do nothing.
    void SetPaused(bool paused);
    // For what must hear about the trip outside the world (the services' stand-ins).
    void AddPauseHook(std::function<void(bool)> hook) { pauseHooks_.push_back(std::move(hook)); }
    bool paused() const { return paused_; }

    // The game asks the app to close (a confirmed quit); the frame loop ends after this frame.
    void RequestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

  private:
    core::Clock clock_;
    // Before the world: colliders leave the physics world while the world clears.
    physics::PhysicsWorld physics_;
    audio::AudioSystem audio_;  // before the world: sources stop their voices as they die
    scene::World world_;
    routine::Scheduler scheduler_{world_};
    tween::Tweener tweener_{world_};
    prefs::Store prefs_;
    input::Input input_;
    std::vector<std::function<void()>> fixedHooks_;
    std::vector<std::function<void()>> preUpdateHooks_;
    std::vector<std::function<void(bool)>> pauseHooks_;
    bool paused_ = false;
    bool quitRequested_ = false;
};

}  // namespace engine::platform
