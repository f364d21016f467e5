#include "game/ui/popup_died.h"

#include "engine/scene/world.h"
#include "game/frame/constants.h"
#include "game/frame/game_manager.h"
#include "game/frame/game_models.h"
#include "game/ui/loop_seams.h"

namespace game::ui {

using frame::GameModels;

void PopupDied::Show() {
    if (::game::ui::PopupBase* popup = PopupBase.Get()) popup->Show();
    LoopSeams::Inter(InterPlacement::PopupDie);
    LoopSeams::Call(LoopSeams::NumberDie);
    // The boss course cannot be skipped.
    if (ButtonPassLevel)
        ButtonPassLevel->SetActive(frame::GameManager::GameType != frame::GameEnum::GameType::ElderDragon);
}

void PopupDied::OnClickReSpawn() {
    LoopSeams::Call(LoopSeams::Reborn);
    if (::game::ui::PopupBase* popup = PopupBase.Get()) popup->Hide();
}

void PopupDied::OnClickMenu() {
    LoopSeams::Inter(InterPlacement::PopupDieMenu);
    engine::scene::World::Get().LoadScene(frame::Constants::MenuScene);
}

void PopupDied::OnClickPassThisLevel() {
    if (!LoopSeams::ShowRewardVideo) return;
    // Skipping records no time, deaths, gold, challenge or win event.
    LoopSeams::ShowRewardVideo(RewardIds::PassLevel, [](int id) {
        if (id != RewardIds::PassLevel) return;
        GameModels::SetMaxLevel();
        const int next = GameModels::GetData().MaxLevel == frame::Constants::MaxLevel
                             ? frame::Constants::MaxLevel
                             : GameModels::GetCurrentLevel() + 1;
        GameModels::SetCurrentLevel(next);
        engine::scene::World::Get().LoadScene(frame::Constants::LoadingScene);
    });
}

}  // namespace game::ui
