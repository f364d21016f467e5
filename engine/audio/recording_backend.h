#pragma once
#include <string_view>
#include <vector>

#include "engine/audio/audio_backend.h"

namespace engine::audio {

// A silent back end for tests that keeps every play and stop asked for, and the loudest
// sample and count of frames mixed (the samples themselves too, when asked).
class RecordingBackend final : public AudioBackend {
  public:
    explicit RecordingBackend(bool keepSamples = false) : keepSamples_(keepSamples) {}

    const char* name() const override { return "recording"; }
    bool realTime() const override { return false; }
    void Consume(std::span<const float> block) override;
    void OnEvent(const Event& event) override { events_.push_back(event); }

    const std::vector<Event>& events() const { return events_; }
    // Plays (or stops) of one clip so far.
    std::size_t Count(Event::Kind kind, std::string_view clip) const;
    const std::vector<float>& samples() const { return samples_; }
    float peak() const { return peak_; }
    std::size_t framesMixed() const { return frames_; }
    void Clear();

  private:
    bool keepSamples_;
    std::vector<Event> events_;
    std::vector<float> samples_;
    float peak_ = 0.0f;
    std::size_t frames_ = 0;
};

}  // namespace engine::audio
