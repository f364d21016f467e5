/*
 * Keeps the time of each frame and running sums of its draw costs, then condenses them into one
 * line of text. Frame times and intervals are separate lists, and the averages divide by the
 * number of frame times alone.
 */
#include "engine/render/frame_stats.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numeric>

namespace engine::render {

void FrameStatsRecorder::Add(double ms, const FrameStats& stats) {
    times_.push_back(ms);
    drawCalls_ += stats.drawCalls;
    triangles_ += stats.triangles;
    maxDrawCalls_ = std::max(maxDrawCalls_, stats.drawCalls);
    maxTriangles_ = std::max(maxTriangles_, stats.triangles);
}

// Sorts a copy and interpolates between the two nearest ranks: for 10, 20, 30, 40 at p = 50 the
// rank is 1.5 and the result 25. At p = 100 hi stays on the last value.
double FrameStatsRecorder::PercentileOf(const std::vector<double>& values, double p) {
    if (values.empty()) return 0.0;
    std::vector<double> sorted = values;
    std::sort(sorted.begin(), sorted.end());
    const double rank = std::clamp(p, 0.0, 100.0) / 100.0 * static_cast<double>(sorted.size() - 1);
    const auto lo = static_cast<std::size_t>(std::floor(rank));
    const std::size_t hi = std::min(lo + 1, sorted.size() - 1);
    return sorted[lo] + (sorted[hi] - sorted[lo]) * (rank - static_cast<double>(lo));
}

std::string FrameStatsRecorder::Report() const {
    if (times_.empty()) return "frames 0";
    // The rate is frames over total time, not a mean of rates: frames of 10 and 30 ms give 50 fps.
    const double total = std::accumulate(times_.begin(), times_.end(), 0.0);
    const double n = static_cast<double>(times_.size());
    char text[640];
    std::snprintf(text, sizeof text,
                  "frames %zu, %.1f fps average; frame ms p50 %.2f p90 %.2f p99 %.2f max %.2f; "
                  "draw calls %.1f average (max %u); triangles %.0f average (max %llu); "
                  "interval ms p50 %.2f p99 %.2f",
                  times_.size(), total > 0 ? 1000.0 * n / total : 0.0, Percentile(50), Percentile(90),
                  Percentile(99), Percentile(100), static_cast<double>(drawCalls_) / n, maxDrawCalls_,
                  static_cast<double>(triangles_) / n, static_cast<unsigned long long>(maxTriangles_),
                  IntervalPercentile(50), IntervalPercentile(99));
    return text;
}

}  // namespace engine::render
