#include "engine/audio/mixer.h"

#include <algorithm>
#include <cmath>

namespace engine::audio {

namespace {

constexpr float kSampleScale = 1.0f / 32768.0f;
// Volume changes ramp over about 12 ms and stops fade over about 6 ms at 22050 Hz: short
// enough to feel instant, long enough not to click.
constexpr float kRampPerFrame = 1.0f / 256.0f;
constexpr float kReleasePerFrame = 1.0f / 128.0f;

// Linear below the knee, then a smooth curve that never exceeds full scale, so a pile of
// effects at once gets louder without wrapping into harsh digital clipping.
float SoftClip(float x) {
    constexpr float kKnee = 0.75f;
    const float a = std::fabs(x);
    if (a <= kKnee) return x;
    const float y = kKnee + (1.0f - kKnee) * std::tanh((a - kKnee) / (1.0f - kKnee));
    return x < 0.0f ? -y : y;
}

float Clamp01(float v) {
    return std::clamp(std::isfinite(v) ? v : 0.0f, 0.0f, 1.0f);
}

}  // namespace

Mixer::Mixer(int sampleRate) : sampleRate_(std::max(1000, sampleRate)) {}

Mixer::Voice* Mixer::Find(VoiceId voice) {
    for (auto& v : voices_)
        if (v.id == voice) return &v;
    return nullptr;
}

const Mixer::Voice* Mixer::Find(VoiceId voice) const {
    for (const auto& v : voices_)
        if (v.id == voice) return &v;
    return nullptr;
}

VoiceId Mixer::Start(const VoiceParams& params) {
    if (!params.clip || params.clip->frames() == 0) return 0;
    std::lock_guard lock(mutex_);
    Voice v;
    v.id = nextId_++;
    v.clip = params.clip;
    v.step = static_cast<double>(params.clip->sampleRate()) / sampleRate_;
    v.target = v.gain = Clamp01(params.volume);
    v.loop = params.loop;
    v.delay = std::max<std::int64_t>(0, params.delayFrames);
    v.state = v.delay > 0 ? State::Waiting : State::Playing;
    voices_.push_back(std::move(v));
    return voices_.back().id;
}

void Mixer::Stop(VoiceId voice) {
    std::lock_guard lock(mutex_);
    if (Voice* v = Find(voice)) {
        if (v->state == State::Waiting) {
            // Nothing has sounded yet: drop it at once.
            if (v != &voices_.back()) *v = std::move(voices_.back());
            voices_.pop_back();
            return;
        }
        v->state = State::Releasing;
        v->paused = false;
    }
}

void Mixer::SetVolume(VoiceId voice, float volume) {
    std::lock_guard lock(mutex_);
    if (Voice* v = Find(voice)) v->target = Clamp01(volume);
}

void Mixer::SetLoop(VoiceId voice, bool loop) {
    std::lock_guard lock(mutex_);
    if (Voice* v = Find(voice)) v->loop = loop;
}

void Mixer::SetPaused(VoiceId voice, bool paused) {
    std::lock_guard lock(mutex_);
    if (Voice* v = Find(voice); v && v->state != State::Releasing) v->paused = paused;
}

bool Mixer::IsPlaying(VoiceId voice) const {
    std::lock_guard lock(mutex_);
    const Voice* v = Find(voice);
    return v && v->state != State::Releasing && !v->paused;
}

bool Mixer::IsPaused(VoiceId voice) const {
    std::lock_guard lock(mutex_);
    const Voice* v = Find(voice);
    return v && v->paused;
}

double Mixer::Position(VoiceId voice) const {
    std::lock_guard lock(mutex_);
    const Voice* v = Find(voice);
    return v ? v->position / v->clip->sampleRate() : 0.0;
}

ClipRef Mixer::ClipOf(VoiceId voice) const {
    std::lock_guard lock(mutex_);
    const Voice* v = Find(voice);
    return v ? v->clip : nullptr;
}

std::size_t Mixer::VoiceCount() const {
    std::lock_guard lock(mutex_);
    return voices_.size();
}

void Mixer::SetMasterVolume(float volume) {
    std::lock_guard lock(mutex_);
    master_ = Clamp01(volume);
}

bool Mixer::MixVoice(Voice& v, std::span<float> out) {
    std::size_t i = 0;
    if (v.state == State::Waiting) {
        const auto wait =
            static_cast<std::size_t>(std::min<std::int64_t>(v.delay, static_cast<std::int64_t>(out.size())));
        v.delay -= static_cast<std::int64_t>(wait);
        i = wait;
        if (v.delay > 0) return true;
        v.state = State::Playing;
    }
    const std::span<const std::int16_t> pcm = v.clip->samples();
    const auto length = static_cast<double>(pcm.size());
    const std::size_t last = pcm.size() - 1;
    for (; i < out.size(); ++i) {
        if (v.state == State::Releasing) {
            v.gain -= kReleasePerFrame;
            if (v.gain <= 0.0f) return false;
        } else if (v.gain != v.target) {
            v.gain = v.gain < v.target ? std::min(v.target, v.gain + kRampPerFrame)
                                       : std::max(v.target, v.gain - kRampPerFrame);
        }
        const auto index = static_cast<std::size_t>(v.position);
        const auto frac = static_cast<float>(v.position - static_cast<double>(index));
        const float a = pcm[index] * kSampleScale;
        // The next sample wraps to the start on a loop, so the seam interpolates cleanly.
        const std::size_t next = index < last ? index + 1 : (v.loop ? 0 : index);
        const float b = pcm[next] * kSampleScale;
        out[i] += (a + (b - a) * frac) * v.gain;
        v.position += v.step;
        if (v.position >= length) {
            if (!v.loop) return false;
            v.position = std::fmod(v.position, length);
        }
    }
    // A long clip's played stretch is let go as it plays: music costs a window of memory, not
    // all it has played so far.
    const auto at = static_cast<std::size_t>(v.position);
    if (at < v.playedFrom) {  // looped
        v.clip->Played(v.playedFrom, v.clip->frames());
        v.playedFrom = 0;
    } else if (at - v.playedFrom >= AudioClip::kPlayedStretch) {
        v.clip->Played(v.playedFrom, at);
        v.playedFrom = at;
    }
    return true;
}

void Mixer::Render(std::span<float> out) {
    std::fill(out.begin(), out.end(), 0.0f);
    std::lock_guard lock(mutex_);
    for (std::size_t k = 0; k < voices_.size();) {
        Voice& v = voices_[k];
        if (v.paused || MixVoice(v, out)) {
            ++k;
            continue;
        }
        v.clip->Played(0, v.clip->frames());
        // Swap-remove: voice order never matters to the mix.
        if (&v != &voices_.back()) v = std::move(voices_.back());
        voices_.pop_back();
    }
    for (float& s : out) s = SoftClip(s * master_);
}

}  // namespace engine::audio
