#pragma once
#include <string>
#include <vector>

#include "engine/scene/handle.h"
#include "game/base/singleton_game.h"
#include "game/ui/popup_base.h"

namespace game::progression {

class LeaderSlot;

// The player's own table of won courses, in the order they were first won. Rows are built
// on the first opening of a menu visit and kept for the rest of it.
class PopupLeaderboard : public frame::SingletonGame<PopupLeaderboard> {
  public:
    engine::scene::Handle<ui::PopupBase> PopupBase;
    std::string LeaderPref;                   // the template of a row
    engine::scene::ObjectHandle Content;      // the parent of the rows
    engine::scene::ObjectHandle EmptyNotice;  // shown while there is no row

    void Show();
    void Init();
    void Hide();

    std::size_t RowCount() const { return _leaderboardList.size(); }

  private:
    std::vector<engine::scene::Handle<LeaderSlot>> _leaderboardList;
};

}  // namespace game::progression
