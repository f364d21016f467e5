/*
 * Connects the shared switch to music: the state is read from SoundManager and changed through
 * SoundUtils, with no copy here.
 */
#include "game/ui/setting_music.h"

#include "game/sound/sound_manager.h"
#include "game/sound/sound_utils.h"

namespace game::ui {

bool SettingMusic::IsOn() const {
    return sound::SoundManager::IsMusicOn();
}

void SettingMusic::TurnOn() {
    sound::SoundUtils::SwitchMusic(true);
}

void SettingMusic::TurnOff() {
    sound::SoundUtils::SwitchMusic(false);
}

}  // namespace game::ui
