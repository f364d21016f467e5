/*
 * Stores one flag as the integer 1; any other value reads as unset.
 */
#include "game/save/game_save.h"

#include "engine/prefs/store.h"

namespace game::frame {

void GameSave::Rate() {
    engine::prefs::Store::Get().SetInt("rating", 1);
}
bool GameSave::IsRate() {
    return engine::prefs::Store::Get().GetInt("rating") == 1;
}

}  // namespace game::frame
