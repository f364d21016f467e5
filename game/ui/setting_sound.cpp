/*
 * Connects the switch to the sound effects setting, with or without a sound manager.
 */
#include "game/ui/setting_sound.h"

#include "game/sound/sound_manager.h"
#include "game/sound/sound_settings.h"

namespace game::ui {

bool SettingSound::IsOn() const {
    return sound::SoundManager::IsSoundOn();
}

void SettingSound::TurnOn() {
    if (sound::SoundManager* m = sound::SoundManager::Instance())
        m->SoundOn();
    else
        sound::SoundSettings::SetSound(true);
}

// The manager is preferred when it exists; otherwise only the setting changes, as in TurnOn.
void SettingSound::TurnOff() {
    if (sound::SoundManager* m = sound::SoundManager::Instance())
        m->SoundOff();
    else
        sound::SoundSettings::SetSound(false);
}

}  // namespace game::ui
