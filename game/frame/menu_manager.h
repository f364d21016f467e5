#pragma once
#include "game/frame/mono_base.h"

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
};

}  // namespace game::frame
