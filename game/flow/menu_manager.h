#pragma once
#include "engine/core/signal.h"
#include "game/base/mono_base.h"

namespace game::frame {

// The menu's controller: menu music, and one operation per menu button, each opening its
// popup.
class MenuManager : public MonoBase {
  public:
    void Awake() override;
    void Start() override;

    void OnClickSetting();
    void OnClickSkin();
    void OnClickMap();
    void OnClickLeaderboard();
    void OnClickDailyReward();
    void OnClickAnimal();
    void OnClickChallenges();

    // The menu's moments and requests; the menu scene's wiring answers them.
    engine::core::Signal<> Opened;   // the menu music's turn
    engine::core::Signal<> Started;  // the first frame: the opening interstitial's turn
    engine::core::Signal<> SettingsClicked;
    engine::core::Signal<> SkinClicked;
    engine::core::Signal<> MapClicked;
    engine::core::Signal<> LeaderboardClicked;
    engine::core::Signal<> DailyRewardClicked;
    engine::core::Signal<> AnimalClicked;
    engine::core::Signal<> ChallengesClicked;
};

}  // namespace game::frame
