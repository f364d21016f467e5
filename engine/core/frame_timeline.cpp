/*
 * Turns the times of presented frames into start-up figures and per-scene worst cases. Each call
 * to Presented measures from the one before it, less the waits added up in between, and raises the
 * maxima of the scene it names. The first present only sets the baseline, so a scene gets an entry
 * from the second present on. The reports read these figures without changing them. No lock is
 * taken here, so calls from several threads need outside ordering.
 */
#include "engine/core/frame_timeline.h"

#include <algorithm>
#include <cstdio>
#include <ctime>

namespace engine::core {

double FrameTimeline::Seconds(Clock::time_point t) const {
    return std::chrono::duration<double>(t - start_).count();
}

std::optional<double> FrameTimeline::windowShownSeconds() const {
    if (!windowShown_) return std::nullopt;
    return Seconds(*windowShown_);
}

std::optional<double> FrameTimeline::firstPresentSeconds() const {
    if (!firstPresent_) return std::nullopt;
    return Seconds(*firstPresent_);
}

// The pointer goes into scenes_, so a later Presented that adds a scene can leave it dangling.
const FrameTimeline::SceneFigures* FrameTimeline::Find(std::string_view scene) const {
    for (const SceneFigures& s : scenes_)
        if (s.scene == scene) return &s;
    return nullptr;
}

std::chrono::nanoseconds FrameTimeline::ThreadCpuTime() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return std::chrono::seconds(t.tv_sec) + std::chrono::nanoseconds(t.tv_nsec);
}

void FrameTimeline::Presented(std::string_view scene, Clock::time_point at, std::chrono::nanoseconds cpu) {
    // Copied out before the members are reset for the next interval; the first present resets them
    // too, so start-up waits never count against a scene.
    const std::optional<Clock::time_point> previous = lastPresent_;
    const Clock::duration waited = waited_;
    const double cpuMs = std::chrono::duration<double, std::milli>(cpu - lastCpu_).count();
    lastPresent_ = at;
    lastCpu_ = cpu;
    waited_ = {};
    if (!firstPresent_) {
        firstPresent_ = at;
        firstPresentCpu_ = cpu;
        current_ = std::string(scene);
        visitStart_ = at;
        return;
    }
    // Coming back to a scene starts a new visit and a new first second, but adds to the same
    // entry. The frame that changes scene counts for the new one, so its load time lands there.
    if (scene != current_) {
        current_ = std::string(scene);
        visitStart_ = at;
    }
    auto it =
        std::find_if(scenes_.begin(), scenes_.end(), [&](const SceneFigures& s) { return s.scene == scene; });
    if (it == scenes_.end()) {
        scenes_.push_back({std::string(scene), 0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0});
        it = scenes_.end() - 1;
    }
    // With presents at 2.000 s and 2.020 s and 5 ms waited, ms is 15 and gapMs is 20.
    const double ms = std::chrono::duration<double, std::milli>(at - *previous - waited).count();
    const double gapMs = std::chrono::duration<double, std::milli>(at - *previous).count();
    ++it->frames;
    it->longestMs = std::max(it->longestMs, ms);
    it->longestCpuMs = std::max(it->longestCpuMs, cpuMs);
    it->longestGapMs = std::max(it->longestGapMs, gapMs);
    // A visit's opening frame is at distance zero, so it is always included.
    if (at - *visitStart_ <= std::chrono::seconds(1)) {
        it->longestFirstSecondMs = std::max(it->longestFirstSecondMs, ms);
        it->longestFirstSecondCpuMs = std::max(it->longestFirstSecondCpuMs, cpuMs);
        it->longestFirstSecondGapMs = std::max(it->longestFirstSecondGapMs, gapMs);
    }
}

std::string FrameTimeline::StartReport() const {
    char window[64] = "no window";
    if (const auto s = windowShownSeconds())
        std::snprintf(window, sizeof window, "window shown at %.3f s", *s);
    char frame[96] = "no frame presented";
    if (const auto s = firstPresentSeconds())
        std::snprintf(frame, sizeof frame, "first frame presented at %.3f s (processor %.3f s)", *s,
                      std::chrono::duration<double>(firstPresentCpu_).count());
    return std::string(window) + ", " + frame;
}

std::vector<std::string> FrameTimeline::SceneReports() const {
    std::vector<std::string> lines;
    for (const SceneFigures& s : scenes_) {
        char text[448];
        // snprintf cuts a line that outgrows the buffer, so a very long scene name costs the
        // figures at the end.
        std::snprintf(text, sizeof text,
                      "%s: %d frames, longest %.2f ms, longest in its first second %.2f ms; processor: "
                      "longest %.2f ms, in its first second %.2f ms; presents: longest gap %.2f ms, in its "
                      "first second %.2f ms",
                      s.scene.c_str(), s.frames, s.longestMs, s.longestFirstSecondMs, s.longestCpuMs,
                      s.longestFirstSecondCpuMs, s.longestGapMs, s.longestFirstSecondGapMs);
        lines.emplace_back(text);
    }
    return lines;
}

}  // namespace engine::core
