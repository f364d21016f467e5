/*
 * Opens the panel on waking when MaxLevel is still 1 and the stored preference is not 1; a missing
 * Panel is skipped, and OnClickHide closes it.
 */
#include "game/ui/ui_tutorial.h"

#include "engine/platform/engine.h"
#include "game/save/game_models.h"
#include "game/ui/ui_fade_tutorial_begin.h"

namespace game::ui {

void UI_Tutorial::Awake() {
    MonoBase::Awake();
    const bool firstRun =
        engine::platform::Engine::Get().prefs().GetInt(UI_FadeTutorialBegin::kPrefsKey) != 1;
    if (frame::GameModels::GetData().MaxLevel == 1 && firstRun && Panel) Panel->SetActive(true);
}

void UI_Tutorial::OnClickHide() {
    if (Panel) Panel->SetActive(false);
}

}  // namespace game::ui
