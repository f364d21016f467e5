#pragma once
#include <functional>
#include <string>
#include <vector>

#include "game/base/singleton_game.h"

namespace game::online {

// Signs the player in to the platform's game services.
class GPSManager : public frame::SingletonGame<GPSManager> {
  public:
    // Authored; nothing here reads them.
    bool IsActive = false;
    bool IsAuthenticate = false;
    std::vector<std::string> LeaderBoards;

    // Calls `callback` once the services report the player signed in; a failed sign-in is
    // silent, and so is a success that comes back after this object is gone.
    void Authenticate(std::function<void()> callback);
};

}  // namespace game::online
