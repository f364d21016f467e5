/*
 * Connects the switch to the music setting, through the sound manager when one exists.
 */
#include "game/ui/setting_music.h"

#include "game/sound/sound_manager.h"
#include "game/sound/sound_settings.h"

namespace game::ui {

bool SettingMusic::IsOn() const {
    return sound::SoundManager::IsMusicOn();
}

// Without a manager the setting is written directly, so the choice is not lost when there is
// nothing to play it.
void SettingMusic::TurnOn() {
    if (sound::SoundManager* m = sound::SoundManager::Instance())
        m->MusicOn();
    else
        sound::SoundSettings::SetMusic(true);
}

void SettingMusic::TurnOff() {
    if (sound::SoundManager* m = sound::SoundManager::Instance())
        m->MusicOff();
    else
        sound::SoundSettings::SetMusic(false);
}

}  // namespace game::ui
