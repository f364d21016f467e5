#include "engine/platform/engine.h"

#include <cassert>

namespace engine::platform {

namespace {
Engine* gEngine = nullptr;
}

Engine::Engine() {
    assert(gEngine == nullptr);
    gEngine = this;
    AddFixedStepHook([this] { physics_.Step(core::kFixedDeltaTime); });
}

Engine::~Engine() {
    // Objects go before the modules that track them (members are destroyed in reverse order,
    // but the world's behaviours may still touch the scheduler and tweener while dying).
    world_.Clear();
    gEngine = nullptr;
}

Engine& Engine::Get() {
    assert(gEngine != nullptr);
    return *gEngine;
}

bool Engine::Exists() {
    return gEngine != nullptr;
}

void Engine::Step(core::Ticks unscaled) {
    clock_.BeginFrame(unscaled);
    const int steps = clock_.TakeFixedSteps();
    for (int i = 0; i < steps; ++i) {
        world_.RunFixedUpdate();
        for (auto& hook : fixedHooks_) hook();
    }
    for (auto& hook : preUpdateHooks_) hook();
    world_.RunUpdate();
    scheduler_.Tick();
    tweener_.Tick();
    world_.RunLateUpdate();
    audio_.Advance(clock_.UnscaledDeltaTicks());
}

void Engine::EndFrame() {
    world_.EndFrame();
    input_.EndFrame();
}

void Engine::RunFor(double seconds) {
    const core::Ticks end = clock_.UnscaledNow() + core::SecondsToTicks(seconds);
    while (clock_.UnscaledNow() < end) Frame();
}

void Engine::SetPaused(bool paused) {
    if (paused_ == paused) return;
    paused_ = paused;
    audio_.SetPaused(paused);
    world_.BroadcastApplicationPause(paused);
    for (auto& hook : pauseHooks_) hook(paused);
}

}  // namespace engine::platform
