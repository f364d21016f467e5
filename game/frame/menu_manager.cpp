#include "game/frame/menu_manager.h"

#include "engine/core/clock.h"
#include "game/frame/game_context.h"
#include "game/frame/game_hooks.h"

namespace game::frame {

void MenuManager::Awake() {
    MonoBase::Awake();
    engine::core::Clock::Get().SetTargetFrameRate(60);
    GameHooks::Call(GameHooks::Get().soundMenu);
}

void MenuManager::Start() {
    // The pause popup's skin shop comes back here and wants the skins open. NOTE: in Start,
    // once every popup of the scene is awake.
    if (GameContext::IsOpenSkin) {
        OnClickSkin();
        GameContext::IsOpenSkin = false;
    }
    GameHooks::Call(GameHooks::Get().adsShowOpenAds);
}

void MenuManager::OnClickSetting() { GameHooks::Call(GameHooks::Get().showPopupSettings); }
void MenuManager::OnClickSkin() { GameHooks::Call(GameHooks::Get().showPopupSkin); }
void MenuManager::OnClickMap() { GameHooks::Call(GameHooks::Get().showPopupMap); }
void MenuManager::OnClickLeaderboard() { GameHooks::Call(GameHooks::Get().showPopupLeaderboard); }
void MenuManager::OnClickDailyReward() { GameHooks::Call(GameHooks::Get().showPopupDailyReward); }
void MenuManager::OnClickAnimal() { GameHooks::Call(GameHooks::Get().showPopupAnimal); }
void MenuManager::OnClickChallenges() { GameHooks::Call(GameHooks::Get().showPopupChallenges); }

}  // namespace game::frame
