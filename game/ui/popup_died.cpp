#include "game/ui/popup_died.h"

#include "engine/scene/world.h"
#include "game/base/constants.h"
#include "game/flow/game_manager.h"
#include "game/i18n/localization.h"
#include "game/save/game_models.h"
#include "game/ui/ad_requests.h"

namespace game::ui {

using frame::GameModels;

std::string_view PopupDied::MessageKey(frame::DeathCause cause) {
    switch (cause) {
        case frame::DeathCause::Caught:
            return "died.message_caught";
        case frame::DeathCause::Lava:
            return "died.message_lava";
        case frame::DeathCause::Fireball:
            return "died.message_fireball";
        case frame::DeathCause::Fell:
            break;
    }
    return "died.message";
}

void PopupDied::Show(frame::DeathCause cause) {
    if (engine::ui::Text* message = TxtMessage.Get()) message->text = i18n::Tr(MessageKey(cause));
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
