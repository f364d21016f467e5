/*
 * Fills one leaderboard row from a saved win and its star record, skipping any widget that is not
 * there.
 */
#include "game/progression/leader_slot.h"

#include <string>

#include "game/base/string_utils.h"

namespace game::progression {

void LeaderSlot::Config(const frame::Leaderboard& record, const CourseStars& stars) {
    if (engine::ui::Text* t = TxtLevel.Get()) t->text = std::to_string(record.Level);
    // The star bits decide, not the time: with none set, BestTime is shown.
    if (engine::ui::Text* t = TxtBestTime.Get())
        t->text = frame::StringUtils::ConvertSecondTo_M_S(stars.Stars != 0 ? stars.Fastest : record.BestTime);
    if (ui::UI_Stars* row = Stars.Get()) row->Set(stars.Stars);
    if (engine::ui::Text* t = TxtNumberDie.Get()) t->text = std::to_string(record.NumberDie);
}

}  // namespace game::progression
