/*
 * Controls a single mixer voice on behalf of a scene object. Begin stops the old voice and asks
 * the audio system for a new one, whose id is kept in voice_; 0 means none. Volume and loop are
 * stored here, so they apply to the next voice as well as to the current one. Calls check that the
 * audio system exists before reaching it.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_system.h"
#include "engine/scene/object.h"

namespace engine::audio {

AudioSource::~AudioSource() {
    Stop();
}

void AudioSource::SetClip(ClipRef clip) {
    // Setting the same clip again leaves it playing.
    if (clip == clip_) return;
    Stop();
    clip_ = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    // Clamping alone would let a NaN through, so values that are not finite become silence first.
    volume_ = std::clamp(std::isfinite(volume) ? volume : 0.0f, 0.0f, 1.0f);
    if (voice_ != 0 && AudioSystem::Exists()) AudioSystem::Get().mixer().SetVolume(voice_, volume_);
}

void AudioSource::SetLoop(bool loop) {
    loop_ = loop;
    if (voice_ != 0 && AudioSystem::Exists()) AudioSystem::Get().mixer().SetLoop(voice_, loop_);
}

void AudioSource::Begin(std::int64_t delayFrames) {
    // Comes before the checks, so a refused Play still silences the old voice.
    Stop();
    // NOTE: not isActiveAndEnabled(): a source made during scene building may be asked to
    // play before its Awake has run, and that must not lose the sound.
    if (!clip_ || !enabled() || !object().activeInHierarchy() || !AudioSystem::Exists()) return;
    VoiceParams params;
    params.clip = clip_;
    params.volume = volume_;
    params.loop = loop_;
    params.delayFrames = delayFrames;
    voice_ = AudioSystem::Get().Play(params);
}

void AudioSource::Play() {
    Begin(0);
}

void AudioSource::PlayDelayed(float seconds) {
    if (!AudioSystem::Exists()) return;
    // Seconds become frames at the mixer's rate, not the clip's: 0.5 seconds at 48000 Hz is 24000
    // frames. Negative or non-finite delays count as zero.
    const double frames = std::max(0.0, std::isfinite(seconds) ? static_cast<double>(seconds) : 0.0) *
                          AudioSystem::Get().mixer().sampleRate();
    Begin(static_cast<std::int64_t>(std::llround(frames)));
}

void AudioSource::Stop() {
    if (voice_ == 0) return;
    if (AudioSystem::Exists()) AudioSystem::Get().Stop(voice_);
    // Cleared even when the audio system is gone, which makes repeated stops from disabling,
    // destroying and the destructor harmless.
    voice_ = 0;
}

void AudioSource::Pause() {
    if (voice_ != 0 && AudioSystem::Exists()) AudioSystem::Get().mixer().SetPaused(voice_, true);
}

void AudioSource::UnPause() {
    if (voice_ != 0 && AudioSystem::Exists()) AudioSystem::Get().mixer().SetPaused(voice_, false);
}

bool AudioSource::isPlaying() const {
    // A voice that ended by itself leaves its id in voice_, so the mixer has to be asked.
    return voice_ != 0 && AudioSystem::Exists() && AudioSystem::Get().mixer().IsPlaying(voice_);
}

float AudioSource::time() const {
    if (voice_ == 0 || !AudioSystem::Exists()) return 0.0f;
    return static_cast<float>(AudioSystem::Get().mixer().Position(voice_));
}

void AudioSource::OnEnable() {
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::OnDestroy() {
    Stop();
}

}  // namespace engine::audio
