#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine::audio {

// A sound in memory: mono 16-bit PCM at its own sample rate, immutable once made, so the
// mixer thread can read it while the game holds it too. The samples live in a vector of the
// clip's own or in memory something else keeps alive for it (a mapped file).
class AudioClip {
  public:
    AudioClip(std::string name, int sampleRate, std::vector<std::int16_t> samples);
    AudioClip(std::string name, int sampleRate, std::span<const std::int16_t> samples,
              std::shared_ptr<const void> keeper);
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    const std::string& name() const { return name_; }
    int sampleRate() const { return sampleRate_; }
    std::span<const std::int16_t> samples() const { return view_; }
    std::size_t frames() const { return view_.size(); }
    // Length in seconds.
    float length() const;

  private:
    std::string name_;
    int sampleRate_;
    std::vector<std::int16_t> owned_;
    std::shared_ptr<const void> keeper_;
    std::span<const std::int16_t> view_;
};

// Clips are shared between the scenes that list them and the voices playing them.
using ClipRef = std::shared_ptr<const AudioClip>;

}  // namespace engine::audio
