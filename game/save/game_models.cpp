/*
 * Reads and changes the player's gold, course progress and course records. Most of it lives in the
 * save document, which is edited in memory through GetData and written out after each change. The
 * current level is separate: an integer under its own key in the preferences store.
 */
#include "game/save/game_models.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string_view>

#include "engine/prefs/store.h"
#include "game/base/constants.h"
#include "game/save/zarn_save.h"

namespace game::frame {

namespace {
constexpr std::string_view kCurrentLevel = "current_level";
}

GameData& GameModels::GetData() {
    auto& config = ZarnSave::ZarnConfig;
    if (!config.GameData) ZarnSave::InitData();
    return *config.GameData;
}

int GameModels::GetCurrentLevel() {
    return engine::prefs::Store::Get().GetInt(kCurrentLevel);
}

void GameModels::SetCurrentLevel(int level) {
    engine::prefs::Store::Get().SetInt(kCurrentLevel, level);
}

void GameModels::SetMoney(int money) {
    GameData& data = GetData();
    // Summed in 64 bits: a large gain must saturate, not wrap to a negative amount.
    const std::int64_t total = std::int64_t{data.Money} + money;
    // A spend larger than the balance stops at 0: 300 held and a change of -5000 leave 0, so
    // sellers check IsEnoughMoney first.
    data.Money =
        static_cast<int>(std::clamp<std::int64_t>(total, 0, std::numeric_limits<std::int32_t>::max()));
    ZarnSave::SaveZarnConfig();
}

bool GameModels::IsEnoughMoney(int money) {
    return GetData().Money >= money;
}

void GameModels::SetMaxLevel() {
    GameData& data = GetData();
    // Only the highest unlocked course opens the next one: with 7 unlocked, current level 7 gives
    // 8, while replaying 3 changes nothing.
    if (data.MaxLevel != GetCurrentLevel()) return;
    data.MaxLevel = std::min(data.MaxLevel + 1, Constants::MaxLevel);
    ZarnSave::SaveZarnConfig();
}

void GameModels::PassElderDragon() {
    GetData().IsPassElderDragon = true;
    ZarnSave::SaveZarnConfig();
}

bool GameModels::IsEndLevel() {
    // True as soon as the last course is unlocked, before it needs to be won.
    return GetData().MaxLevel > Constants::MaxLevel - 1;
}

void GameModels::AddLeaderboard(int level, int time, int numberDie) {
    if (Leaderboard* record = GetLeaderboard(level)) {
        // NOTE: the larger time is kept, not the faster one; stored boards rely on it.
        record->BestTime = std::max(record->BestTime, time);
        // Deaths add up over the recorded runs, and the 64-bit sum stops at the largest int
        // instead of overflowing.
        record->NumberDie = static_cast<int>(std::min<std::int64_t>(
            std::int64_t{record->NumberDie} + numberDie, std::numeric_limits<std::int32_t>::max()));
    } else {
        GetData().Leaderboards.push_back(
            Leaderboard{.Level = level, .BestTime = time, .NumberDie = numberDie});
    }
    ZarnSave::SaveZarnConfig();
}

Leaderboard* GameModels::GetLeaderboard(int level) {
    auto& boards = GetData().Leaderboards;
    auto it =
        std::find_if(boards.begin(), boards.end(), [&](const Leaderboard& b) { return b.Level == level; });
    // Points into the vector, so adding a board for a new course can leave an earlier result
    // dangling.
    return it == boards.end() ? nullptr : &*it;
}

}  // namespace game::frame
