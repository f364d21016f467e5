#pragma once
#include <string_view>

namespace game::frame {

struct Constants {
    static constexpr int MaxLevel = 55;  // number of numbered courses
    static constexpr std::string_view GameScene = "GameScene";
    static constexpr std::string_view LoadingScene = "LoadingScene";
    static constexpr std::string_view MenuScene = "MenuScene";
    // Preferences key of the daily calendar's last day change.
    static constexpr std::string_view DailyRewardKey = "DailyRewardKey";
    static constexpr int RateLevel = 4;       // MaxLevel at which the rating prompt is offered
    static constexpr int ChallengeLevel = 6;  // MaxLevel from which challenges record progress
};

}  // namespace game::frame
