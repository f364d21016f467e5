#pragma once
#include <vector>

#include "engine/core/signal.h"
#include "engine/scene/handle.h"
#include "game/base/singleton_game.h"
#include "game/ui/popup_base.h"

namespace game::progression {

class DailyRewardSlot;

// The menu's daily gold calendar. Waking in the menu, it moves the calendar on one day when
// a new calendar day has begun since the last advance.
class PopupDailyReward : public frame::SingletonGame<PopupDailyReward> {
  public:
    engine::scene::Handle<ui::PopupBase> PopupBase;
    std::vector<engine::scene::Handle<DailyRewardSlot>> Slots;  // calendar order

    void Awake() override;
    void Show();
    void Hide();

    engine::core::Signal<> RewardClaimed;  // a day's gold was added to the stored money
};

}  // namespace game::progression
