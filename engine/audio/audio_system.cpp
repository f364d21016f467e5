/*
 * Joins one mixer to a replaceable back end and moves both along with the frame loop. Play and
 * Stop act on the mixer and report to the back end as events. Advance first adopts a device that
 * has finished opening in the background. Unless the back end runs in real time, it then renders
 * the audio now due and hands it over block by block.
 */
#include "engine/audio/audio_system.h"

#include <cassert>
#include <string>

#include "engine/audio/sdl_backend.h"
#include "engine/audio/silent_backend.h"
#include "engine/core/log.h"

namespace engine::audio {

namespace {
AudioSystem* gAudio = nullptr;
constexpr std::size_t kBlockFrames = 1024;
}  // namespace

AudioSystem::AudioSystem() : backend_(std::make_unique<SilentBackend>()), block_(kBlockFrames) {
    assert(gAudio == nullptr && "only one audio system at a time");
    gAudio = this;
}

AudioSystem::~AudioSystem() {
    // The device thread must stop pulling before the mixer goes.
    opening_.reset();
    backend_.reset();
    gAudio = nullptr;
}

AudioSystem& AudioSystem::Get() {
    assert(gAudio != nullptr);
    return *gAudio;
}

bool AudioSystem::Exists() {
    return gAudio != nullptr;
}

void AudioSystem::SetBackend(std::unique_ptr<AudioBackend> backend) {
    // Null becomes silence, so the other methods can use backend_ without a check.
    if (!backend) backend = std::make_unique<SilentBackend>();
    backend_ = std::move(backend);
    // A new back end does not know the pause state, and an SDL device opens paused: this call is
    // what starts it.
    backend_->SetPaused(paused_);
}

void AudioSystem::OpenDevice() {
    // Settles an opening still under way, which could otherwise replace this device later.
    AdoptOpenedDevice(true);
    if (auto device = SdlBackend::OpenLogged(mixer_)) SetBackend(std::move(device));
}

void AudioSystem::OpenDeviceInBackground() {
    AdoptOpenedDevice(true);
    opening_ = std::make_unique<SdlDeviceOpening>(mixer_);
}

void AudioSystem::AdoptOpenedDevice(bool wait) {
    // Without `wait` a frame never blocks here; with it, Take joins the opening thread.
    if (!opening_ || (!wait && !opening_->ready())) return;
    std::unique_ptr<AudioBackend> device = opening_->Take();
    opening_.reset();
    if (device) SetBackend(std::move(device));
}

void AudioSystem::CloseDevice() {
    AdoptOpenedDevice(true);
    if (backend_->realTime()) SetBackend(std::make_unique<SilentBackend>());
}

void AudioSystem::Advance(core::Ticks unscaled) {
    AdoptOpenedDevice(false);
    if (backend_->realTime() || paused_ || unscaled <= 0) return;
    clockTicks_ += unscaled;
    // Integer arithmetic: frames due = floor(ticks * rate / ticksPerSecond), never drifting.
    const std::int64_t due = clockTicks_ * mixer_.sampleRate() / core::kTicksPerSecond;
    while (framesMixed_ < due) {
        // With 2500 frames due, the passes render 1024, 1024 and 452.
        const auto n = static_cast<std::size_t>(std::min<std::int64_t>(due - framesMixed_, kBlockFrames));
        std::span<float> block(block_.data(), n);
        mixer_.Render(block);
        backend_->Consume(block);
        framesMixed_ += static_cast<std::int64_t>(n);
    }
}

void AudioSystem::SetPaused(bool paused) {
    paused_ = paused;
    backend_->SetPaused(paused);
}

double AudioSystem::mixedSeconds() const {
    return static_cast<double>(framesMixed_) / mixer_.sampleRate();
}

VoiceId AudioSystem::Play(const VoiceParams& params) {
    const VoiceId id = mixer_.Start(params);
    // Start gives 0 for a null or empty clip, so the clip can be dereferenced below.
    if (id != 0) {
        AudioBackend::Event e;
        e.kind = AudioBackend::Event::Kind::Play;
        e.voice = id;
        e.clip = params.clip->name();
        e.volume = params.volume;
        e.loop = params.loop;
        e.delay = static_cast<double>(params.delayFrames) / mixer_.sampleRate();
        e.at = mixedSeconds();
        backend_->OnEvent(e);
    }
    return id;
}

void AudioSystem::Stop(VoiceId voice) {
    if (voice == 0) return;
    // Only a voice still sounding (or paused) is worth a record; an ended one stops silently.
    if (mixer_.IsPlaying(voice) || mixer_.IsPaused(voice)) {
        AudioBackend::Event e;
        e.kind = AudioBackend::Event::Kind::Stop;
        e.voice = voice;
        if (ClipRef clip = mixer_.ClipOf(voice)) e.clip = clip->name();
        e.at = mixedSeconds();
        backend_->OnEvent(e);
    }
    // Must follow the event: a voice still waiting on its delay is removed at once, and ClipOf
    // would then find nothing.
    mixer_.Stop(voice);
}

}  // namespace engine::audio
