#include "game/ui/popup_died.h"

#include "engine/scene/world.h"
#include "game/base/constants.h"
#include "game/flow/game_manager.h"
#include "game/save/game_models.h"
#include "game/ui/ad_requests.h"

namespace game::ui {

using frame::GameModels;

void PopupDied::Show() {
    if (::game::ui::PopupBase* popup = PopupBase.Get()) popup->Show();
    Ads.Inter.Raise(InterPlacement::PopupDie);
    Shown.Raise();
    // The boss course cannot be skipped, and the skip is a rewarded ad's price: with the ads
    // off it is not offered.
    if (ButtonPassLevel)
        ButtonPassLevel->SetActive(frame::GameManager::GameType != frame::GameEnum::GameType::ElderDragon &&
                                   !Ads.AdsOff());
}

// Respawn, menu and a granted skip are rival outcomes of one death: the first one alone runs.
void PopupDied::OnClickReSpawn() {
    if (!PopupBase::TakeFlow(PopupBase)) return;
    RebornChosen.Raise();
    if (::game::ui::PopupBase* popup = PopupBase.Get()) popup->Hide();
}

void PopupDied::OnClickMenu() {
    if (!PopupBase::TakeFlow(PopupBase)) return;
    Ads.Inter.Raise(InterPlacement::PopupDieMenu);
    engine::scene::World::Get().LoadScene(frame::Constants::MenuScene);
}

void PopupDied::OnClickPassThisLevel() {
    // Skipping records no time, deaths, gold, challenge or win event.
    // The request itself takes nothing: an ad that never answers leaves the other buttons working.
    const engine::scene::Handle<PopupDied> self(this);
    Ads.RewardVideo.Raise(RewardIds::PassLevel, [self](int id) {
        if (id != RewardIds::PassLevel || !self || !PopupBase::TakeFlow(self->PopupBase)) return;
        GameModels::SetMaxLevel();
        const int next = GameModels::GetData().MaxLevel == frame::Constants::MaxLevel
                             ? frame::Constants::MaxLevel
                             : GameModels::GetCurrentLevel() + 1;
        GameModels::SetCurrentLevel(next);
        engine::scene::World::Get().LoadScene(frame::Constants::LoadingScene);
    });
}

}  // namespace game::ui
