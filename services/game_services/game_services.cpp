/*
 * Keeps one non-owning pointer to the installed services and polls its target from an engine
 * pre-update hook.
 */
#include "services/game_services/game_services.h"

#include "engine/platform/engine.h"

namespace services::game_services {

namespace {
GameServices* gCurrent = nullptr;
}

GameServices::~GameServices() {
    // Compared first, so that destroying a replaced instance does not uninstall its successor.
    if (gCurrent == this) gCurrent = nullptr;
}

GameServices* GameServices::Current() {
    return gCurrent;
}

void GameServices::SetCurrent(GameServices* services) {
    gCurrent = services;
}

void PollEachFrame(engine::platform::Engine& engine) {
    engine.AddPreUpdateHook([] {
        if (GameServices* services = GameServices::Current()) services->Poll();
    });
}

}  // namespace services::game_services
