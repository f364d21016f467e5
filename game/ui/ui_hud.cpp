#include "game/ui/ui_hud.h"

#include <string>

#include "game/flow/game_manager.h"
#include "game/i18n/localization.h"
#include "game/save/game_models.h"

namespace game::ui {

void UI_Hud::Awake() {
    MonoBase::Awake();
    // The boss course keeps the stored current course number for what reads it, but its
    // heading names the boss course: "LEVEL 1" there would tell the player they are elsewhere.
    _level = frame::GameModels::GetCurrentLevel();
    const bool boss = frame::GameManager::GameType == frame::GameEnum::GameType::ElderDragon;
    if (engine::ui::Text* t = TxtLevel.Get())
        t->text = boss ? i18n::Tr(kBossHeading)
                       : i18n::TrFormat("common.level_n", {{"level", std::to_string(_level)}});
}

void UI_Hud::OnClickPause() {
    PauseClicked.Raise();
}

}  // namespace game::ui
