#pragma once
#include <span>
#include <string>

#include "engine/audio/mixer.h"

namespace engine::audio {

// Where the mix goes. A real-time back end (a sound device) pulls the mix on its own clock;
// the others are fed by the frame loop with exactly as many frames as game time advanced,
// which keeps headless runs and tests deterministic.
class AudioBackend {
  public:
    // What the game asked of a voice, for back ends that keep a record.
    struct Event {
        enum class Kind { Play, Stop };
        Kind kind = Kind::Play;
        VoiceId voice = 0;
        std::string clip;
        float volume = 0.0f;
        bool loop = false;
        double delay = 0.0;  // seconds
        double at = 0.0;     // seconds of mixed audio before the call
    };

    virtual ~AudioBackend() = default;
    virtual const char* name() const = 0;
    virtual bool realTime() const = 0;
    virtual void SetPaused(bool /*paused*/) {}
    // Frame-clocked back ends receive each mixed block here.
    virtual void Consume(std::span<const float> /*block*/) {}
    virtual void OnEvent(const Event& /*event*/) {}
};

}  // namespace engine::audio
