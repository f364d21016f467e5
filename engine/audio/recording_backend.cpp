/*
 * Folds each block into a running peak and frame count, stores samples only on request, and counts
 * logged events by kind and clip name.
 */
#include "engine/audio/recording_backend.h"

#include <algorithm>
#include <cmath>

namespace engine::audio {

void RecordingBackend::Consume(std::span<const float> block) {
    // Measured by magnitude: samples 0.2 and -0.7 give 0.7.
    for (float s : block) peak_ = std::max(peak_, std::fabs(s));
    frames_ += block.size();
    if (keepSamples_) samples_.insert(samples_.end(), block.begin(), block.end());
}

std::size_t RecordingBackend::Count(Event::Kind kind, std::string_view clip) const {
    return static_cast<std::size_t>(std::count_if(
        events_.begin(), events_.end(), [&](const Event& e) { return e.kind == kind && e.clip == clip; }));
}

void RecordingBackend::Clear() {
    events_.clear();
    samples_.clear();
    peak_ = 0.0f;
    frames_ = 0;
}

}  // namespace engine::audio
