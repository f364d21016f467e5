#pragma once
#include "engine/audio/audio_clip.h"
#include "engine/audio/mixer.h"
#include "engine/scene/behaviour.h"

namespace engine::audio {

// Plays one clip at a time from a scene object. Deactivating or destroying the object stops
// it, so a pooled source returned to its pool falls silent.
class AudioSource : public scene::Behaviour {
  public:
    // Start playing when the object becomes active.
    bool playOnAwake = false;

    ~AudioSource() override;

    const ClipRef& clip() const { return clip_; }
    // A different clip stops what is playing.
    void SetClip(ClipRef clip);
    float volume() const { return volume_; }
    // 0 to 1; takes effect on a playing clip too.
    void SetVolume(float volume);
    bool loop() const { return loop_; }
    void SetLoop(bool loop);

    // From the start of the clip (restarting it if it plays). Refused on an inactive object.
    void Play();
    // As Play, after `seconds` of silence.
    void PlayDelayed(float seconds);
    void Stop();
    void Pause();
    void UnPause();

    // Sounding or waiting on its delay; false when paused, stopped or finished.
    bool isPlaying() const;
    // Seconds into the clip.
    float time() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    void Begin(std::int64_t delayFrames);

    ClipRef clip_;
    float volume_ = 1.0f;
    bool loop_ = false;
    VoiceId voice_ = 0;
};

}  // namespace engine::audio
