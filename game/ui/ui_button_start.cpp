/*
 * Labels the play button with the highest unlocked course and starts that course on pointer down.
 * The label is written once, in Awake, while the press reads MaxLevel again.
 */
#include "game/ui/ui_button_start.h"

#include <string>

#include "engine/scene/world.h"
#include "game/base/constants.h"
#include "game/flow/game_manager.h"
#include "game/i18n/localization.h"
#include "game/save/game_models.h"

namespace game::ui {

using frame::GameModels;

void UI_ButtonStart::Awake() {
    MonoBase::Awake();
    if (engine::ui::Text* t = TxtLevel.Get())
        t->text =
            i18n::TrFormat("common.level_n", {{"level", std::to_string(GameModels::GetData().MaxLevel)}});
}

void UI_ButtonStart::HandlePointerDown(const engine::ui::PointerEvent&) {
    OnPointerDown();
}

void UI_ButtonStart::OnPointerDown() {
    Pressed.Raise();
    // The mode and course are set before the loading scene is requested, so they are in place when
    // it starts.
    frame::GameManager::GameType = frame::GameEnum::GameType::Parkour;
    GameModels::SetCurrentLevel(GameModels::GetData().MaxLevel);
    engine::scene::World::Get().LoadScene(frame::Constants::LoadingScene);
}

}  // namespace game::ui
