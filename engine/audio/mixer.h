#pragma once
#include <cstdint>
#include <mutex>
#include <span>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace engine::audio {

using VoiceId = std::uint64_t;  // 0 is never a voice

// What one playback of a clip starts with.
struct VoiceParams {
    ClipRef clip;
    float volume = 1.0f;
    bool loop = false;
    std::int64_t delayFrames = 0;  // output frames of silence before the clip starts
};

// Mixes every playing voice into one mono float stream at a fixed output rate. The game
// thread starts and changes voices; a back end pulls the mix, either from SDL's audio
// thread or from the frame loop, so every call locks one mutex held only briefly.
class Mixer {
  public:
    static constexpr int kDefaultRate = 22050;

    explicit Mixer(int sampleRate = kDefaultRate);
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    int sampleRate() const { return sampleRate_; }

    VoiceId Start(const VoiceParams& params);
    // Ends the voice with a few milliseconds of fade, so a cut never clicks.
    void Stop(VoiceId voice);
    void SetVolume(VoiceId voice, float volume);
    void SetLoop(VoiceId voice, bool loop);
    void SetPaused(VoiceId voice, bool paused);

    // Waiting on its delay or sounding, and neither paused nor stopped.
    bool IsPlaying(VoiceId voice) const;
    bool IsPaused(VoiceId voice) const;
    // Seconds into the clip (0 while waiting on the delay or when the voice is gone).
    double Position(VoiceId voice) const;
    std::size_t VoiceCount() const;
    // The clip of a live voice, or null.
    ClipRef ClipOf(VoiceId voice) const;

    // Adds nothing to, but overwrites, `out` with the next frames of the mix.
    void Render(std::span<float> out);

    void SetMasterVolume(float volume);

  private:
    enum class State { Waiting, Playing, Releasing };
    struct Voice {
        VoiceId id = 0;
        ClipRef clip;
        double position = 0.0;  // in clip frames
        double step = 1.0;      // clip frames per output frame
        float target = 1.0f;    // volume asked for
        float gain = 1.0f;      // volume applied, ramping toward target
        bool loop = false;
        bool paused = false;
        std::int64_t delay = 0;
        State state = State::Waiting;
        std::size_t playedFrom = 0;  // the clip's frames before it are let go
    };

    Voice* Find(VoiceId voice);
    const Voice* Find(VoiceId voice) const;
    // Mixes one voice into out; false once it has ended.
    bool MixVoice(Voice& v, std::span<float> out);

    const int sampleRate_;
    mutable std::mutex mutex_;
    std::vector<Voice> voices_;
    VoiceId nextId_ = 1;
    float master_ = 0.8f;
};

}  // namespace engine::audio
