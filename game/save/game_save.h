#pragma once

namespace game::frame {

// The rating flag: set once the player has answered or closed the rating prompt.
class GameSave {
  public:
    static void Rate();
    static bool IsRate();
};

}  // namespace game::frame
