#pragma once
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/audio/audio_backend.h"

struct SDL_Thread;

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

    // Opens a device that pulls from `mixer` (which must outlive this back end), paused until
    // SetPaused(false).
    bool Open(Mixer& mixer, std::string* error);
    void Close();

    const char* name() const override { return "sdl"; }
    bool realTime() const override { return true; }
    void SetPaused(bool paused) override;
    const std::string& driver() const { return driver_; }
    // Open, or null (said in the log) when not even the dummy driver opens.
    static std::unique_ptr<SdlBackend> OpenLogged(Mixer& mixer);

  private:
    bool TryOpen(Mixer& mixer, std::string* error);

    std::uint32_t device_ = 0;
    bool subsystem_ = false;
    std::string driver_;
};

// A device opened on a thread of SDL's own (SDL frees what the thread kept when it ends).
class SdlDeviceOpening {
  public:
    explicit SdlDeviceOpening(Mixer& mixer);
    // Waits for the thread; a device it opened and nobody took is closed.
    ~SdlDeviceOpening();
    SdlDeviceOpening(const SdlDeviceOpening&) = delete;
    SdlDeviceOpening& operator=(const SdlDeviceOpening&) = delete;

    bool ready() const { return done_.load(std::memory_order_acquire); }
    // Waits for it: the device, paused, or null when none opened.
    std::unique_ptr<SdlBackend> Take();

  private:
    static int Run(void* self);

    Mixer& mixer_;
    std::unique_ptr<SdlBackend> device_;
    std::atomic<bool> done_{false};
    SDL_Thread* thread_ = nullptr;
};

}  // namespace engine::audio
