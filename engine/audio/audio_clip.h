#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine::audio {

// A sound in memory: mono 16-bit PCM at its own sample rate, immutable once made, so the
// mixer thread can read it while the game holds it too.
class AudioClip {
  public:
    AudioClip(std::string name, int sampleRate, std::vector<std::int16_t> samples);

    const std::string& name() const { return name_; }
    int sampleRate() const { return sampleRate_; }
    const std::vector<std::int16_t>& samples() const { return samples_; }
    std::size_t frames() const { return samples_.size(); }
    // Length in seconds.
    float length() const;

  private:
    std::string name_;
    int sampleRate_;
    std::vector<std::int16_t> samples_;
};

// Clips are shared between the scenes that list them and the voices playing them.
using ClipRef = std::shared_ptr<const AudioClip>;

}  // namespace engine::audio
