#pragma once

namespace game::progression {

// One day of the daily gold calendar.
struct DailyRewardConfig {
    int Day = 0;   // 1 to 8
    int Gold = 0;  // the gift
};

}  // namespace game::progression
