#include "game/ui/ui_hud.h"

#include <string>

#include "game/frame/game_models.h"
#include "game/i18n/localization.h"

namespace game::ui {

void UI_Hud::Awake() {
    MonoBase::Awake();
    // The boss course shows the stored current course number too.
    _level = frame::GameModels::GetCurrentLevel();
    if (engine::ui::Text* t = TxtLevel.Get())
        t->text = i18n::TrFormat("common.level_n", {{"level", std::to_string(_level)}});
}

void UI_Hud::OnClickPause() {
    PauseClicked.Raise();
}

}  // namespace game::ui
