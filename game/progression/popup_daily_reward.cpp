/*
 * Hands the calendar's advance to the daily timer on waking and fills the slots again at every
 * opening, so they show the claims and day index as they stand then.
 */
#include "game/progression/popup_daily_reward.h"

#include <string>

#include "game/base/constants.h"
#include "game/base/timer_utils.h"
#include "game/progression/daily_reward_models.h"
#include "game/progression/daily_reward_slot.h"

namespace game::progression {

void PopupDailyReward::Awake() {
    MonoBase::Awake();
    frame::TimerUtils::DailyGift(frame::Constants::DailyRewardKey, [](const std::string& key) {
        if (key == frame::Constants::DailyRewardKey) DailyRewardModels::NextDay();
    });
}

void PopupDailyReward::Show() {
    if (ui::PopupBase* popup = PopupBase.Get()) popup->Show();
    const auto& days = DailyRewardModels::DataList();
    // Stops at the shorter list, so spare slots are left untouched and spare days go unshown.
    for (std::size_t i = 0; i < Slots.size() && i < days.size(); ++i)
        if (DailyRewardSlot* slot = Slots[i].Get()) slot->Config(days[i]);
}

void PopupDailyReward::Hide() {
    if (ui::PopupBase* popup = PopupBase.Get()) popup->Hide();
}

}  // namespace game::progression
