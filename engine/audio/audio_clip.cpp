#include "engine/audio/audio_clip.h"

#include <algorithm>

namespace engine::audio {

AudioClip::AudioClip(std::string name, int sampleRate, std::vector<std::int16_t> samples)
    : name_(std::move(name)),
      sampleRate_(std::max(1, sampleRate)),
      owned_(std::move(samples)),
      view_(owned_) {}

AudioClip::AudioClip(std::string name, int sampleRate, std::span<const std::int16_t> samples,
                     std::shared_ptr<const void> keeper)
    : name_(std::move(name)),
      sampleRate_(std::max(1, sampleRate)),
      keeper_(std::move(keeper)),
      view_(samples) {}

float AudioClip::length() const {
    return static_cast<float>(static_cast<double>(view_.size()) / sampleRate_);
}

}  // namespace engine::audio
