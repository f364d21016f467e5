/*
 * Opens an SDL audio device whose thread calls Pull, which renders the mixer straight into SDL's
 * buffer. Open tries the usual driver first and the dummy one second. SdlDeviceOpening does the
 * same work on another thread, flags the end through done_, and gives up the device in Take, after
 * joining that thread.
 */
#include "engine/audio/sdl_backend.h"

#include <SDL.h>

#include "engine/core/log.h"

namespace engine::audio {

namespace {

void Pull(void* userdata, Uint8* stream, int len) {
    auto* mixer = static_cast<Mixer*>(userdata);
    // SDL counts in bytes: a pull of 512 mono float frames arrives as 2048.
    mixer->Render(
        std::span<float>(reinterpret_cast<float*>(stream), static_cast<std::size_t>(len) / sizeof(float)));
}

}  // namespace

SdlBackend::~SdlBackend() {
    Close();
}

bool SdlBackend::TryOpen(Mixer& mixer, std::string* error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        if (error) *error = SDL_GetError();
        return false;
    }
    // Remembers that one SDL_QuitSubSystem is owed, so Close neither skips it nor repeats it.
    subsystem_ = true;
    SDL_AudioSpec want{};
    want.freq = mixer.sampleRate();
    want.format = AUDIO_F32SYS;
    want.channels = 1;
    // About 23 ms per pull at 22050 Hz: low enough for a jump to sound with the jump.
    want.samples = 512;
    want.callback = &Pull;
    want.userdata = &mixer;
    SDL_AudioSpec have{};
    // No changes allowed: SDL converts to whatever the hardware wants.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device_ == 0) {
        if (error) *error = SDL_GetError();
        // SDL picks its driver when the subsystem starts, so it has to shut down before a retry
        // can use another one.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        subsystem_ = false;
        return false;
    }
    const char* driver = SDL_GetCurrentAudioDriver();
    driver_ = driver ? driver : "?";
    return true;
}

bool SdlBackend::Open(Mixer& mixer, std::string* error) {
    Close();
    std::string first;
    if (TryOpen(mixer, &first)) return true;
    core::Log("[Audio] - no sound device (" + first + "), using the dummy driver");
    // Override: the SDL_AUDIODRIVER environment variable would otherwise win over the hint.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    std::string second;
    const bool opened = TryOpen(mixer, &second);
    // The override is for this attempt only; a later Open tries the usual driver first again.
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    if (opened) return true;
    if (error) *error = first + "; dummy driver: " + second;
    return false;
}

std::unique_ptr<SdlBackend> SdlBackend::OpenLogged(Mixer& mixer) {
    auto device = std::make_unique<SdlBackend>();
    std::string error;
    if (!device->Open(mixer, &error)) {
        core::Log("[Audio] - cannot open any sound device, playing silently: " + error);
        return nullptr;
    }
    core::Log("[Audio] - sound through SDL driver " + device->driver());
    return device;
}

SdlDeviceOpening::SdlDeviceOpening(Mixer& mixer) : mixer_(mixer) {
    thread_ = SDL_CreateThread(&SdlDeviceOpening::Run, "sound device", this);
    // Run also sets done_, so ready() is true at once and Take has no thread to join.
    if (!thread_) Run(this);  // no thread to be had: open it here
}

SdlDeviceOpening::~SdlDeviceOpening() {
    Take();
}

int SdlDeviceOpening::Run(void* self) {
    auto* opening = static_cast<SdlDeviceOpening*>(self);
    opening->device_ = SdlBackend::OpenLogged(opening->mixer_);
    // Stored last, with release order: whoever sees ready() return true through its acquire load
    // also sees device_ filled in.
    opening->done_.store(true, std::memory_order_release);
    return 0;
}

std::unique_ptr<SdlBackend> SdlDeviceOpening::Take() {
    if (thread_) {
        SDL_WaitThread(thread_, nullptr);
        // Cleared so that the destructor's Take, after an earlier one, does not wait on the same
        // thread twice.
        thread_ = nullptr;
    }
    return std::move(device_);
}

void SdlBackend::Close() {
    if (device_ != 0) {
        // Closing joins SDL's audio thread, so the mixer is never pulled after this.
        SDL_CloseAudioDevice(device_);
        device_ = 0;
    }
    if (subsystem_) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        subsystem_ = false;
    }
}

void SdlBackend::SetPaused(bool paused) {
    if (device_ != 0) SDL_PauseAudioDevice(device_, paused ? 1 : 0);
}

}  // namespace engine::audio
