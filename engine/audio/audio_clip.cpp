#include "engine/audio/audio_clip.h"

#include <algorithm>

namespace engine::audio {

AudioClip::AudioClip(std::string name, int sampleRate, std::vector<std::int16_t> samples)
    : name_(std::move(name)), sampleRate_(std::max(1, sampleRate)), samples_(std::move(samples)) {}

float AudioClip::length() const {
    return static_cast<float>(static_cast<double>(samples_.size()) / sampleRate_);
}

}  // namespace engine::audio
