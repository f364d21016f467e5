#pragma once
#include <memory>
#include <vector>

#include "engine/audio/audio_backend.h"
#include "engine/audio/mixer.h"
#include "engine/core/time.h"

namespace engine::audio {

class SdlDeviceOpening;

// The engine's sound: one mixer and the back end it plays through. It starts silent (the
// headless shell keeps it so); the windowed shell opens the sound device.
class AudioSystem {
  public:
    AudioSystem();
    ~AudioSystem();
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    // The audio of the running engine; there is one while an engine exists.
    static AudioSystem& Get();
    static bool Exists();

    Mixer& mixer() { return mixer_; }
    AudioBackend& backend() { return *backend_; }
    // Replaces the back end; voices carry on through the new one.
    void SetBackend(std::unique_ptr<AudioBackend> backend);
    // The sound device (falling back to SDL's dummy driver, then to silence). Never fails.
    void OpenDevice();
    // The same on a thread of its own: looking for a device can take a tenth of a second.
    // The game plays silently until the next Advance after it opened.
    void OpenDeviceInBackground();
    // Waits for a device opening in the background and plays through it.
    void WaitForDevice() { AdoptOpenedDevice(true); }
    // Back to silence, e.g. before SDL shuts down; waits for a device still opening.
    void CloseDevice();

    // Called once per frame with the frame's unscaled length: a frame-clocked back end
    // gets exactly the frames of audio this much time holds, counted without drift.
    void Advance(core::Ticks unscaled);
    void SetPaused(bool paused);
    bool paused() const { return paused_; }
    // Seconds of audio mixed by the frame clock so far.
    double mixedSeconds() const;

    VoiceId Play(const VoiceParams& params);
    void Stop(VoiceId voice);

  private:
    // Takes the opened device once it is ready; `wait`: however long it takes.
    void AdoptOpenedDevice(bool wait);

    Mixer mixer_;
    std::unique_ptr<SdlDeviceOpening> opening_;
    std::unique_ptr<AudioBackend> backend_;
    std::vector<float> block_;
    core::Ticks clockTicks_ = 0;
    std::int64_t framesMixed_ = 0;
    bool paused_ = false;
};

}  // namespace engine::audio
