/*
 * Connects the shared switch to sound effects: the state is read from SoundManager and changed
 * through SoundUtils, with no copy here.
 */
#include "game/ui/setting_sound.h"

#include "game/sound/sound_manager.h"
#include "game/sound/sound_utils.h"

namespace game::ui {

bool SettingSound::IsOn() const {
    return sound::SoundManager::IsSoundOn();
}

void SettingSound::TurnOn() {
    sound::SoundUtils::SwitchSound(true);
}

void SettingSound::TurnOff() {
    sound::SoundUtils::SwitchSound(false);
}

}  // namespace game::ui
