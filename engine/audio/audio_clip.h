#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/audio/mapped_file.h"

namespace engine::audio {

// A sound in memory: mono 16-bit PCM at its own sample rate, immutable once made, so the
// mixer thread can read it while the game holds it too. The samples live in a vector of the
// clip's own or in a mapped file it keeps open.
class AudioClip {
  public:
    AudioClip(std::string name, int sampleRate, std::vector<std::int16_t> samples);
    // `samples` lie in `file`.
    AudioClip(std::string name, int sampleRate, std::span<const std::int16_t> samples,
              std::shared_ptr<const MappedFile> file);
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    const std::string& name() const { return name_; }
    int sampleRate() const { return sampleRate_; }
    std::span<const std::int16_t> samples() const { return view_; }
    std::size_t frames() const { return view_.size(); }
    // Length in seconds.
    float length() const;

    // Clips this many frames long or longer are read from their file as they play: a voice
    // tells the clip what it has played (frames [from, to); all of it when it ends), which a
    // mapped clip lets go of while it reads the next stretch ahead. The samples stay readable
    // whatever is let go.
    static constexpr std::size_t kPlayedStretch = 64 * 1024;
    void Played(std::size_t from, std::size_t to) const;

  private:
    std::string name_;
    int sampleRate_;
    std::vector<std::int16_t> owned_;
    std::shared_ptr<const MappedFile> file_;
    std::span<const std::int16_t> view_;
};

// Clips are shared between the scenes that list them and the voices playing them.
using ClipRef = std::shared_ptr<const AudioClip>;

}  // namespace engine::audio
