#pragma once
#include "engine/scene/handle.h"
#include "engine/ui/text.h"
#include "game/base/mono_base.h"
#include "game/progression/star_models.h"
#include "game/save/leaderboard.h"
#include "game/ui/ui_stars.h"

namespace game::progression {

// One row of the leaderboard: a won course, its best time, its deaths and its stars.
class LeaderSlot : public frame::MonoBase {
  public:
    engine::scene::Handle<engine::ui::Text> TxtLevel;
    engine::scene::Handle<engine::ui::Text> TxtBestTime;
    engine::scene::Handle<engine::ui::Text> TxtNumberDie;
    engine::scene::Handle<ui::UI_Stars> Stars;

    // The quickest win comes from the star record; a course won before stars were kept shows
    // the time its leaderboard entry holds.
    void Config(const frame::Leaderboard& record, const CourseStars& stars = {});
};

}  // namespace game::progression
