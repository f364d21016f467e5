#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace engine::render {

// What the last frame cost the renderer.
struct FrameStats {
    std::uint32_t drawCalls = 0;
    std::uint64_t triangles = 0;
};

// Collects per-frame costs over a run and sums them up at the end (--stats).
class FrameStatsRecorder {
  public:
    void Add(double frameMilliseconds, const FrameStats& stats);
    // Start-to-start time between two frames in milliseconds: how even the pacing is.
    void AddInterval(double milliseconds) { intervals_.push_back(milliseconds); }
    std::size_t frames() const { return times_.size(); }
    // Percentile (0..100) of the frame times in milliseconds; 0 without frames.
    double Percentile(double p) const { return PercentileOf(times_, p); }
    double IntervalPercentile(double p) const { return PercentileOf(intervals_, p); }
    // A short report: frames, fps, frame-time percentiles, draw calls and triangles.
    std::string Report() const;

  private:
    static double PercentileOf(const std::vector<double>& values, double p);
    std::vector<double> times_;
    std::vector<double> intervals_;
    std::uint64_t drawCalls_ = 0, triangles_ = 0;
    std::uint32_t maxDrawCalls_ = 0;
    std::uint64_t maxTriangles_ = 0;
};

}  // namespace engine::render
