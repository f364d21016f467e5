/*
 * Shows the menu's gate or hides it according to saved progress, and answers a press with either a
 * message or a scene load. Awake settles visibility once, while each press asks the saved progress
 * again.
 */
#include "game/modes/ui_button_elder_dragon.h"

#include "engine/scene/world.h"
#include "game/base/constants.h"
#include "game/flow/game_manager.h"
#include "game/i18n/localization.h"
#include "game/save/game_models.h"
#include "game/sound/sound_utils.h"

namespace game::modes {

using frame::GameModels;

void UI_ButtonElderDragon::Awake() {
    MonoBase::Awake();
    const frame::GameData& data = GameModels::GetData();
    // MaxLevel 0 hides the gate and 1 shows it; a beaten dragon hides it at any level.
    const bool shown = data.MaxLevel >= 1 && !data.IsPassElderDragon;
    if (Gate) Gate->SetActive(shown);
    if (!shown) object().SetActive(false);
}

void UI_ButtonElderDragon::HandlePointerDown(const engine::ui::PointerEvent&) {
    OnPointerDown();
}

std::string UI_ButtonElderDragon::LockedMessage() {
    return i18n::TrFormat("elder.locked", {{"level", std::to_string(frame::Constants::MaxLevel)}});
}

void UI_ButtonElderDragon::OnPointerDown() {
    sound::SoundUtils::Click();
    if (!GameModels::IsEndLevel()) {
        Locked.Raise(LockedMessage());
        return;
    }
    Ads.Inter.Raise(ui::InterPlacement::ButtonElderDragon);
    // Written before the load is requested, so the choice is in place whenever the load takes
    // effect.
    frame::GameManager::GameType = frame::GameEnum::GameType::ElderDragon;
    engine::scene::World::Get().LoadScene(frame::Constants::LoadingScene);
}

}  // namespace game::modes
