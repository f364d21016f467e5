/*
 * Starts a run: Awake prepares the store or the course, starts the seconds counter and then raises
 * CourseStarted. LoadMap gets its template name from MapName and keeps the instance in map_. A
 * course that cannot be loaded is logged, and the timer and the signal go ahead without it.
 */
#include "game/frame/game_manager.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/prefs/store.h"
#include "game/frame/game_models.h"
#include "game/frame/prefap_utils.h"
#include "game/frame/zarn_save.h"

namespace game::frame {

void GameManager::Awake() {
    MonoBase::Awake();
    if (IsTest) {
        engine::prefs::Store::Get().DeleteAll();
        ZarnSave::Init();
    } else {
        LoadMap();
    }
    engine::core::Clock::Get().SetTargetFrameRate(60);
    StartCoroutine(RunTimer(), kRunTimer);
    CourseStarted.Raise();
}

std::string GameManager::MapName() {
    switch (GameType) {
        case GameEnum::GameType::ElderDragon: return "Level_ElderDragon";
        // Course 7 gives "Level_7".
        case GameEnum::GameType::Parkour: return "Level_" + std::to_string(GameModels::GetCurrentLevel());
    }
    // Reached for a value outside both cases; LoadMap takes the empty name as nothing to load.
    return {};
}

void GameManager::LoadMap() {
    const std::string name = MapName();
    if (name.empty()) return;
    map_ = PrefapUtils::LoadPrefab(name, true, nullptr);
    if (!map_) engine::core::Log("[GameManager] - no course template " + name + "; the scene runs without a course");
}

// Opening a popup does not stop it; only stopping the manager's routines (a win) does.
Routine GameManager::RunTimer() {
    for (;;) {
        co_await engine::routine::WaitSeconds(1.0);
        ++TotalTime;
    }
}

}  // namespace game::frame
