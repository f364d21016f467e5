/*
 * Answers which gift of the calendar is open and records its taking, all from one saved record: a
 * day index that moves on and a list of taken days. Reads and writes reach that record through
 * GetData, and the two writers change it in memory before saving it.
 */
#include "game/progression/daily_reward_models.h"

#include <algorithm>

#include "game/save/zarn_save.h"

namespace game::progression {

using frame::ZarnSave;

const std::vector<DailyRewardConfig>& DailyRewardModels::DataList() {
    static const std::vector<DailyRewardConfig> list = {
        {.Day = 1, .Gold = 500},   {.Day = 2, .Gold = 1000},  {.Day = 3, .Gold = 2000},
        {.Day = 4, .Gold = 3000},  {.Day = 5, .Gold = 4000},  {.Day = 6, .Gold = 9000},
        {.Day = 7, .Gold = 10000}, {.Day = 8, .Gold = 11000},
    };
    return list;
}

frame::DailyRewardData& DailyRewardModels::GetData() {
    if (!ZarnSave::ZarnConfig.DailyRewardData) ZarnSave::InitData();
    return *ZarnSave::ZarnConfig.DailyRewardData;
}

void DailyRewardModels::NextDay() {
    frame::DailyRewardData& data = GetData();
    const int last = static_cast<int>(DataList().size());
    // From day 3 the index becomes 4; from day 8, min(9, 8) keeps it at 8.
    data.DayIndex = std::min(data.DayIndex + 1, last);
    ZarnSave::SaveZarnConfig();
}

bool DailyRewardModels::IsClaimed(int day) {
    const auto& owners = GetData().Owners;
    return std::any_of(owners.begin(), owners.end(),
                       [day](const frame::DailyRewardOwner& o) { return o.Day == day && o.IsClaim; });
}

bool DailyRewardModels::IsCanClaim(int day) {
    // With DayIndex 4, day 3 is refused even if it was never taken.
    return day == GetData().DayIndex && !IsClaimed(day);
}

void DailyRewardModels::Claim(int day) {
    // Adds an entry without looking for an earlier one, so IsCanClaim has to be asked first, as
    // DailyRewardSlot does.
    GetData().Owners.push_back(frame::DailyRewardOwner{.Day = day, .IsClaim = true});
    ZarnSave::SaveZarnConfig();
}

const DailyRewardConfig* DailyRewardModels::GetConfig(int day) {
    const auto& list = DataList();
    auto it =
        std::find_if(list.begin(), list.end(), [day](const DailyRewardConfig& c) { return c.Day == day; });
    return it == list.end() ? nullptr : &*it;
}

bool DailyRewardModels::IsEndDailyReward() {
    // True as soon as the last day is reached, whether or not its gift is taken.
    return GetData().DayIndex >= static_cast<int>(DataList().size());
}

}  // namespace game::progression
