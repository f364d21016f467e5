#pragma once
#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::core {

// When a run's first frames reached the screen, and the longest frame each scene made the
// player wait for, overall and in the first second after it appeared: the figures a start-up
// or load hitch shows up in. A frame's cost is the time since the previous present less the
// wait for the frame deadline, so it covers everything done in between (input, the step, a
// scene load, drawing, the swap, whatever follows a swap), but not the pacing.
class FrameTimeline {
  public:
    using Clock = std::chrono::steady_clock;

    struct SceneFigures {
        std::string scene;
        int frames = 0;
        double longestMs = 0.0;
        // Over every visit: the frames presented within a second of the visit's first one.
        double longestFirstSecondMs = 0.0;
    };

    explicit FrameTimeline(Clock::time_point start) : start_(start) {}

    void WindowShown(Clock::time_point at) { windowShown_ = at; }
    // A frame of `scene` reached the screen at `at`.
    void Presented(std::string_view scene, Clock::time_point at);
    // The loop spent this long waiting for the next frame's deadline.
    void Waited(Clock::duration wait) { waited_ += wait; }

    // Seconds from the start; empty until it happened.
    std::optional<double> windowShownSeconds() const;
    std::optional<double> firstPresentSeconds() const;
    // In the order the scenes first appeared. The very first frame is the start-up itself
    // (firstPresentSeconds), not counted here.
    const std::vector<SceneFigures>& scenes() const { return scenes_; }
    const SceneFigures* Find(std::string_view scene) const;

    // "window shown at 0.101 s, first frame presented at 0.132 s" ("no window" headless)
    std::string StartReport() const;
    // One line per scene: "MenuScene: 310 frames, longest 9.20 ms, longest in its first second 9.20 ms"
    std::vector<std::string> SceneReports() const;

  private:
    double Seconds(Clock::time_point t) const;

    Clock::time_point start_;
    std::optional<Clock::time_point> windowShown_, firstPresent_, lastPresent_, visitStart_;
    Clock::duration waited_{};
    std::vector<SceneFigures> scenes_;
    std::string current_;  // the scene of the visit under way
};

}  // namespace engine::core
