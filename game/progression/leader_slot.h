#pragma once
#include "engine/scene/handle.h"
#include "engine/ui/text.h"
#include "game/frame/leaderboard.h"
#include "game/frame/mono_base.h"

namespace game::progression {

// One row of the leaderboard: a won course, its recorded time and its deaths.
class LeaderSlot : public frame::MonoBase {
  public:
    engine::scene::Handle<engine::ui::Text> TxtLevel;
    engine::scene::Handle<engine::ui::Text> TxtBestTime;
    engine::scene::Handle<engine::ui::Text> TxtNumberDie;

    void Config(const frame::Leaderboard& record);
};

}  // namespace game::progression
