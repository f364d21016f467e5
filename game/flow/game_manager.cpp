#include "game/flow/game_manager.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/prefs/store.h"
#include "engine/scene/templates.h"
#include "engine/scene/world.h"
#include "game/base/constants.h"
#include "game/base/prefap_utils.h"
#include "game/i18n/localization.h"
#include "game/save/game_models.h"
#include "game/save/zarn_save.h"

namespace game::frame {

void GameManager::Awake() {
    MonoBase::Awake();
    if (IsTest) {
        engine::prefs::Store::Get().DeleteAll();
        ZarnSave::Init(Catalogues);
    } else if (!LoadMap()) {
        return;  // on the way back to the menu: no run starts
    }
    engine::core::Clock::Get().SetTargetFrameRate(60);
    StartCoroutine(RunTimer(), kRunTimer);
    CourseStarted.Raise();
}

std::string GameManager::MapName() {
    switch (GameType) {
        case GameEnum::GameType::ElderDragon:
            return "Level_ElderDragon";
        case GameEnum::GameType::Parkour:
            return "Level_" + std::to_string(GameModels::GetCurrentLevel());
    }
    return {};
}

bool GameManager::LoadMap() {
    const std::string name = MapName();
    map_ = name.empty() ? nullptr : PrefapUtils::LoadPrefab(name, true, nullptr);
    if (map_) return true;
    // NOTE: without a course the player would fall for ever with no death and no way out.
    const std::string reason =
        name.empty() ? "no course for this game type" : engine::scene::Templates::Problem(name);
    engine::core::Log("[GameManager] - course " + name + " cannot be loaded: " + reason +
                      "; back to the menu");
    CourseNotice = i18n::Tr("notice.course_failed");
    engine::scene::World::Get().LoadScene(Constants::MenuScene);
    return false;
}

// Opening a popup does not stop it; only stopping the manager's routines (a win) does.
Routine GameManager::RunTimer() {
    for (;;) {
        co_await engine::routine::WaitSeconds(1.0);
        ++TotalTime;
    }
}

}  // namespace game::frame
