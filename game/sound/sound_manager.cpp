/*
 * Plays music and effects by clip name, after checking the stored switch for each kind. Music
 * sources are kept in musicList and found again by the name of the object holding them, while
 * effects take a pooled source and schedule its return as soon as they start. Switches are read at
 * the moment of a play request, so turning one on starts nothing by itself.
 */
#include "game/sound/sound_manager.h"

#include <algorithm>
#include <string>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/log.h"
#include "engine/platform/vibration.h"
#include "engine/scene/world.h"
#include "game/base/pool_utils.h"
#include "game/sound/sound_settings.h"

namespace game::sound {

using engine::audio::AudioSource;
using engine::audio::ClipRef;

SoundManager* SoundManager::Instance() {
    // The handle is tried first, so the search through the world runs only when it gives nothing.
    // The world's existence is checked before Get(), which lets callers ask at any time and simply
    // receive null.
    if (SoundManager* current = ins.Get()) return current;
    if (!engine::scene::World::Exists()) return nullptr;
    ins = engine::scene::World::Get().FindObjectOfType<SoundManager>();
    return ins.Get();
}

// Matches on the holder object's name, which PlayMusic sets to the clip's name; renaming a holder
// would make its track unfindable and cause a second source to be made. Handles that no longer
// resolve are skipped.
AudioSource* SoundManager::FindMusicSource(std::string_view name) const {
    for (const auto& handle : musicList)
        if (AudioSource* source = handle.Get(); source && source->object().name() == name) return source;
    return nullptr;
}

// Makes the named track play, reusing its source if it has one. A request for a track already
// playing changes nothing, not even its volume. With isReload true the other tracks are not
// stopped first.
void SoundManager::PlayMusic(std::string_view musicName, float vol, bool isReload) {
    if (!IsMusicOn()) {
        if (debugLevel) engine::core::Log("[SoundManager.class] - Is Music Off : " + std::string(musicName));
        return;
    }
    if (IsMusicPlay(musicName)) return;  // the track already plays; nothing restarts
    ClipRef clip;
    for (const ClipRef& c : musics)
        if (c && c->name() == musicName) {
            clip = c;
            break;
        }
    if (!clip) {
        // Only a missing asset gets here; the game's events name listed clips only.
        engine::core::Log("[SoundManager.class] - No music clip : " + std::string(musicName));
        return;
    }
    // Runs after the clip was found, so a request for an unknown name leaves the current track
    // playing.
    if (!musicList.empty() && !isReload) StopAllMusic();  // one track at a time

    if (AudioSource* source = FindMusicSource(clip->name())) {
        if (source->isPlaying()) return;
        // A reused source still has the volume of its last play, so the new one is set before
        // starting.
        source->SetVolume(vol);
        source->SetLoop(true);
        source->Play();
        return;
    }
    // The holder takes the clip's name because FindMusicSource looks it up by that name.
    engine::scene::Object* holder = engine::scene::World::Get().CreateObject(clip->name(), &object());
    auto* source = holder->AddBehaviour<AudioSource>();
    source->SetClip(clip);
    source->SetLoop(true);
    // NOTE: the volume asked for, also on the first play of a clip, so that a track started
    // quieter does not begin at full music volume.
    source->SetVolume(vol);
    source->Play();
    musicList.emplace_back(source);
}

bool SoundManager::IsMusicPlay(std::string_view music) const {
    const AudioSource* source = FindMusicSource(music);
    return source && source->isPlaying();
}

// Restarts a track that PlayMusic has played before, at the volume its source already has. A track
// without a source is ignored, and other tracks are not stopped.
void SoundManager::ReplayMusic(std::string_view music) {
    if (!IsMusicOn()) return;
    if (AudioSource* source = FindMusicSource(music); source && !source->isPlaying()) source->Play();
}

void SoundManager::StopMusic(std::string_view music) {
    if (AudioSource* source = FindMusicSource(music)) source->Stop();
}

void SoundManager::StopAllMusic() {
    // Sources stay in musicList after stopping, so the next PlayMusic of the same clip finds its
    // source again.
    for (const auto& handle : musicList)
        if (AudioSource* source = handle.Get()) source->Stop();
}

void SoundManager::MusicOn() {
    SoundSettings::SetMusic(true);
}

void SoundManager::MusicOff() {
    // The switch is only consulted when a play is requested, so music already running has to be
    // stopped here.
    StopAllMusic();
    SoundSettings::SetMusic(false);
}

bool SoundManager::IsMusicOn() {
    return SoundSettings::Music();
}

void SoundManager::PlayPooled(std::string_view soundName, float vol, float delay) {
    if (!IsSoundOn()) {
        if (debugLevel) engine::core::Log("[SoundManager.class] - Is Sound Off : " + std::string(soundName));
        return;
    }
    // Looked up before spawning, so an unknown name does not take a source from the pool.
    ClipRef clip = GetAudioClipByName(soundName);
    if (!clip) return;
    delay = std::max(0.0f, delay);  // also turns NaN into no delay
    auto* source = frame::PoolUtils::SpawnSound<AudioSource>("sound_pool", glm::vec3(0.0f),
                                                             glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    if (!source) return;
    // A pooled source may have served another effect, so volume and clip are both set on each use.
    source->SetVolume(vol);
    source->SetClip(clip);
    if (delay > 0.0f) {
        source->PlayDelayed(delay);
    } else {
        source->Play();
    }
    // The wait has to cover the delay as well as the clip, or a delayed effect would be cut off. A
    // 1.2 s clip delayed by 0.5 s goes back after 1.2 + 0.5 + 0.15 = 1.85 s.
    frame::PoolUtils::DespawnSound(source->object(), clip->length() + delay + kReturnMargin);
}

void SoundManager::PlaySound(std::string_view soundName, float vol) {
    PlayPooled(soundName, vol, 0.0f);
}

void SoundManager::PlaySoundDelay(std::string_view soundName, float delay) {
    PlayPooled(soundName, volume, delay);
}

void SoundManager::SoundOn() {
    SoundSettings::SetSound(true);
}
// Refuses later effects only; those already started or scheduled play to their end.
void SoundManager::SoundOff() {
    SoundSettings::SetSound(false);
}
bool SoundManager::IsSoundOn() {
    return SoundSettings::Sound();
}

void SoundManager::PlayVibration(int milliseconds) {
    if (IsVibrationOn()) engine::platform::Vibrate(milliseconds);
}

void SoundManager::VibrationOn() {
    SoundSettings::SetVibration(true);
}
void SoundManager::VibrationOff() {
    SoundSettings::SetVibration(false);
}
bool SoundManager::IsVibrationOn() {
    return SoundSettings::Vibration();
}

// Searches effects only, not music, and returns null when no loaded clip has the name.
ClipRef SoundManager::GetAudioClipByName(std::string_view name) const {
    for (const ClipRef& c : sounds)
        if (c && c->name() == name) return c;
    return nullptr;
}

}  // namespace game::sound
