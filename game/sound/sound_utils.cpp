/*
 * Gives game code one call per sound event, so callers need neither clip names nor a manager. Each
 * call looks up the current SoundManager and passes the request on; without one, plays are
 * dropped, while the music and sound switches are still stored.
 */
#include "game/sound/sound_utils.h"

#include <string>
#include <string_view>

#include "engine/core/random.h"
#include "game/sound/clip_names.h"
#include "game/sound/sound_manager.h"
#include "game/sound/sound_settings.h"

namespace game::sound {

namespace {

// Passing false for isReload means a new track replaces the one playing.
void Music(std::string_view name) {
    if (SoundManager* m = SoundManager::Instance()) m->PlayMusic(name, m->volumeMusic, false);
}

void Effect(std::string_view name) {
    if (SoundManager* m = SoundManager::Instance()) m->PlaySound(name, m->volume);
}

}  // namespace

void SoundUtils::Menu() {
    Music(ClipNames::kMenu);
}

void SoundUtils::GamePlay() {
    // The number must stay within 0 to 2 to match a listed clip; 1 gives "mfx_gameplay_1". If the
    // pick is the track already playing, it carries on without a restart.
    const int track = engine::core::Random::Range(0, ClipNames::kGameplayTracks);
    Music(std::string(ClipNames::kGameplayPrefix) + std::to_string(track));
}

void SoundUtils::Click() {
    Effect(ClipNames::kClick);
}
void SoundUtils::CoinCollect() {
    Effect(ClipNames::kCoinCollect);
}
void SoundUtils::Buy() {
    Effect(ClipNames::kBuy);
}
void SoundUtils::Equip() {
    Effect(ClipNames::kEquip);
}
void SoundUtils::Death() {
    Effect(ClipNames::kDeath);
}
void SoundUtils::Water() {
    Effect(ClipNames::kWater);
}
void SoundUtils::ChestOpen() {
    Effect(ClipNames::kChestOpen);
}

void SoundUtils::FootStep() {
    // Uses its own fixed volume, so changing the manager's volume does not affect footsteps.
    if (SoundManager* m = SoundManager::Instance()) m->PlaySound(ClipNames::kFootStep, kFootStepVolume);
}

void SoundUtils::CheckPoint() {
    Effect(ClipNames::kCheckPoint);
}
void SoundUtils::StopMusic() {
    if (SoundManager* m = SoundManager::Instance()) m->StopAllMusic();
}
void SoundUtils::Win() {
    Effect(ClipNames::kWin);
}
void SoundUtils::Clap() {
    Effect(ClipNames::kClap);
}
void SoundUtils::TntExplosion() {
    Effect(ClipNames::kTntExplosion);
}

void SoundUtils::ChestCollectCoin(float delay) {
    // The delay is in seconds, as it is added to the clip's length; a negative one plays at once.
    if (SoundManager* m = SoundManager::Instance()) m->PlaySoundDelay(ClipNames::kChestCollectCoin, delay);
}

void SoundUtils::Shoot() {
    Effect(ClipNames::kShoot);
}
void SoundUtils::Star(int index) {
    constexpr std::string_view kStars[] = {ClipNames::kStar1, ClipNames::kStar2, ClipNames::kStar3};
    // The index is zero-based, so 0 plays kStar1 and 2 plays kStar3. Anything outside that range
    // is silent and never reaches the array.
    if (index >= 0 && index < 3) Effect(kStars[index]);
}

void SoundUtils::Rumble(int milliseconds) {
    if (SoundManager* m = SoundManager::Instance()) m->PlayVibration(milliseconds);
}

void SoundUtils::SwitchMusic(bool on) {
    SoundManager* m = SoundManager::Instance();
    // Without a manager there is no music of its own to stop, so writing the setting is enough.
    // With one, switching off goes through MusicOff, which also silences the running track.
    if (!m)
        SoundSettings::SetMusic(on);
    else if (on)
        m->MusicOn();
    else
        m->MusicOff();
}

void SoundUtils::SwitchVibration(bool on) {
    if (SoundManager* m = SoundManager::Instance()) on ? m->VibrationOn() : m->VibrationOff();
}

void SoundUtils::SwitchSound(bool on) {
    SoundManager* m = SoundManager::Instance();
    // The choice is stored either way, so a scene without a manager can still change it.
    if (!m)
        SoundSettings::SetSound(on);
    else if (on)
        m->SoundOn();
    else
        m->SoundOff();
}

}  // namespace game::sound
