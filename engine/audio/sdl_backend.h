#pragma once
#include <cstdint>
#include <string>

#include "engine/audio/audio_backend.h"

namespace engine::audio {

// The sound device through SDL: its audio thread pulls the mix in real time.
// WARNING: SDL picks ALSA on Linux, which fails where no sound card exists; Open then
// retries with SDL's "dummy" driver, so a machine without sound still runs (silently).
class SdlBackend final : public AudioBackend {
  public:
    SdlBackend() = default;
    ~SdlBackend() override;
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    // Opens a device that pulls from `mixer` (which must outlive this back end).
    bool Open(Mixer& mixer, std::string* error);
    void Close();

    const char* name() const override { return "sdl"; }
    bool realTime() const override { return true; }
    void SetPaused(bool paused) override;
    const std::string& driver() const { return driver_; }

  private:
    bool TryOpen(Mixer& mixer, std::string* error);

    std::uint32_t device_ = 0;
    bool subsystem_ = false;
    std::string driver_;
};

}  // namespace engine::audio
