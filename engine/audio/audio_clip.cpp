#include "engine/audio/audio_clip.h"

#include <algorithm>

namespace engine::audio {

AudioClip::AudioClip(std::string name, int sampleRate, std::vector<std::int16_t> samples)
    : name_(std::move(name)),
      sampleRate_(std::max(1, sampleRate)),
      owned_(std::move(samples)),
      view_(owned_) {}

AudioClip::AudioClip(std::string name, int sampleRate, std::span<const std::int16_t> samples,
                     std::shared_ptr<const MappedFile> file)
    : name_(std::move(name)), sampleRate_(std::max(1, sampleRate)), file_(std::move(file)), view_(samples) {
    if (!file_ || view_.size() < kPlayedStretch) return;
    // Reading the file's header mapped a whole block of the file cache: nothing is held until
    // the clip plays, and its first stretch is read ahead for then.
    file_->LetGo(0, file_->bytes().size());
    Played(0, 0);
}

void AudioClip::Played(std::size_t from, std::size_t to) const {
    if (!file_ || view_.size() < kPlayedStretch) return;
    const auto at =
        static_cast<std::size_t>(reinterpret_cast<const std::uint8_t*>(view_.data()) - file_->bytes().data());
    constexpr std::size_t kFrame = sizeof(std::int16_t);
    file_->LetGo(at + from * kFrame, at + to * kFrame);
    file_->ReadAhead(at + to * kFrame, at + (to + 2 * kPlayedStretch) * kFrame);
}

float AudioClip::length() const {
    return static_cast<float>(static_cast<double>(view_.size()) / sampleRate_);
}

}  // namespace engine::audio
