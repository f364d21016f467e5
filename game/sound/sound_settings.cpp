/*
 * Stores a switch as 1 or 0; without a preferences store, a read gives off and a write is dropped.
 */
#include "game/sound/sound_settings.h"

#include "engine/prefs/store.h"

namespace game::sound {

bool SoundSettings::IsOn(std::string_view key) {
    return engine::prefs::Store::Exists() && engine::prefs::Store::Get().GetInt(key, 0) == 1;
}

void SoundSettings::Write(std::string_view key, bool on) {
    if (engine::prefs::Store::Exists()) engine::prefs::Store::Get().SetInt(key, on ? 1 : 0);
}

}  // namespace game::sound
