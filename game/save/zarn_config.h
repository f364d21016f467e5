#pragma once
#include <optional>

#include "game/save/animal_data.h"
#include "game/save/challenge_data.h"
#include "game/save/daily_reward_data.h"
#include "game/save/game_data.h"
#include "game/save/skin_data.h"

namespace game::frame {

// The whole persisted progress: one compact JSON document under "zarnConfig".
// The five records are optional only until ZarnSave's repair step creates the missing ones.
struct ZarnConfig {
    std::optional<::game::frame::GameData> GameData;
    std::optional<::game::frame::SkinData> SkinData;
    std::optional<::game::frame::DailyRewardData> DailyRewardData;
    std::optional<::game::frame::AnimalData> AnimalData;
    std::optional<::game::frame::ChallengeData> ChallengeData;
    bool IsFirst = false;   // the first-run initialisation has run
    bool IsSecond = false;  // the starter pet has been granted

    template <class Self, class Visit>
    static void VisitMembers(Self& self, Visit&& visit) {
        visit("GameData", self.GameData);
        visit("SkinData", self.SkinData);
        visit("DailyRewardData", self.DailyRewardData);
        visit("AnimalData", self.AnimalData);
        visit("ChallengeData", self.ChallengeData);
        visit("IsFirst", self.IsFirst);
        visit("IsSecond", self.IsSecond);
    }
};

}  // namespace game::frame
