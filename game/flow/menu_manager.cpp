#include "game/flow/menu_manager.h"

#include "engine/core/clock.h"
#include "game/base/game_context.h"

namespace game::frame {

void MenuManager::Awake() {
    MonoBase::Awake();
    engine::core::Clock::Get().SetTargetFrameRate(60);
    Opened.Raise();
}

void MenuManager::Start() {
    // The pause popup's skin shop comes back here and wants the skins open. NOTE: in Start,
    // once every popup of the scene is awake.
    if (GameContext::IsOpenSkin) {
        OnClickSkin();
        GameContext::IsOpenSkin = false;
    }
    Started.Raise();
}

void MenuManager::OnClickSetting() {
    SettingsClicked.Raise();
}
void MenuManager::OnClickSkin() {
    SkinClicked.Raise();
}
void MenuManager::OnClickMap() {
    MapClicked.Raise();
}
void MenuManager::OnClickLeaderboard() {
    LeaderboardClicked.Raise();
}
void MenuManager::OnClickDailyReward() {
    DailyRewardClicked.Raise();
}
void MenuManager::OnClickAnimal() {
    AnimalClicked.Raise();
}
void MenuManager::OnClickChallenges() {
    ChallengesClicked.Raise();
}

}  // namespace game::frame
