#pragma once
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/handle.h"

namespace game::sound {

// The scene's music and sound effects. Music plays on looping sources of its own, one per
// clip, made on first use and reused; each effect borrows a one-shot source from the pool
// "Pool_Sound" and hands it back by timer. The switches of SoundSettings gate every play.
// NOTE: derives from the engine's behaviour directly, not from MonoBase.
class SoundManager : public engine::scene::Behaviour {
  public:
    // The current instance (see Instance()).
    static inline engine::scene::Handle<SoundManager> ins;

    float volume = 1.0f;       // effects played through SoundUtils
    float volumeMusic = 1.0f;  // music
    bool debugLevel = false;   // log plays refused by a switch
    std::vector<engine::audio::ClipRef> musics;
    std::vector<engine::audio::ClipRef> sounds;
    std::vector<engine::scene::Handle<engine::audio::AudioSource>> musicList;

    // The stored instance while it lives, else the first one on an active object of the
    // loaded scenes (stored for next time); null when the scene has none. Never creates one.
    static SoundManager* Instance();

    void PlayMusic(std::string_view musicName, float vol, bool isReload);
    void PlayMusic(std::string_view musicName) { PlayMusic(musicName, volumeMusic, false); }
    void PlayMusic(std::string_view musicName, float vol) { PlayMusic(musicName, vol, false); }
    bool IsMusicPlay(std::string_view music) const;
    void ReplayMusic(std::string_view music);
    void StopMusic(std::string_view music);
    void StopAllMusic();
    void MusicOn();
    void MusicOff();
    static bool IsMusicOn();

    void PlaySound(std::string_view soundName) { PlaySound(soundName, volume); }
    void PlaySound(std::string_view soundName, float vol);
    void PlaySoundDelay(std::string_view soundName, float delay);
    void SoundOn();
    void SoundOff();
    static bool IsSoundOn();

    void PlayVibration(int milliseconds = 80);
    void VibrationOn();
    void VibrationOff();
    static bool IsVibrationOn();

    engine::audio::ClipRef GetAudioClipByName(std::string_view name) const;

    // A pooled effect's source goes back this long after its clip ends.
    static constexpr float kReturnMargin = 0.15f;

  private:
    engine::audio::AudioSource* FindMusicSource(std::string_view name) const;
    // Starts an effect on a pooled source; false when the switch or the clip says no.
    void PlayPooled(std::string_view soundName, float vol, float delay);
};

}  // namespace game::sound
