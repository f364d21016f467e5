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
        // The same for the processor time of the thread that presents: what the game's own
        // work costs, whatever else the machine is busy with.
        double longestCpuMs = 0.0;
        double longestFirstSecondCpuMs = 0.0;
        // The same for the time between two presents, waits included: how late a frame came to
        // the player (a 60 Hz frame is 16.7 ms), where a load after the wait for the deadline shows.
        double longestGapMs = 0.0;
        double longestFirstSecondGapMs = 0.0;
    };

    explicit FrameTimeline(Clock::time_point start) : start_(start) {}

    void WindowShown(Clock::time_point at) { windowShown_ = at; }
    // A frame of `scene` reached the screen at `at`, when the presenting thread had used `cpu`
    // of processor time (ThreadCpuTime).
    void Presented(std::string_view scene, Clock::time_point at, std::chrono::nanoseconds cpu = {});
    // The calling thread's processor time so far.
    static std::chrono::nanoseconds ThreadCpuTime();
    // The loop spent this long waiting for the next frame's deadline.
    void Waited(Clock::duration wait) { waited_ += wait; }

    // Seconds from the start; empty until it happened.
    std::optional<double> windowShownSeconds() const;
    std::optional<double> firstPresentSeconds() const;
    // In the order the scenes first appeared. The very first frame is the start-up itself
    // (firstPresentSeconds), not counted here.
    const std::vector<SceneFigures>& scenes() const { return scenes_; }
    const SceneFigures* Find(std::string_view scene) const;

    // "window shown at 0.101 s, first frame presented at 0.132 s (processor 0.090 s)" ("no
    // window" headless); the processor time is the presenting thread's until then.
    std::string StartReport() const;
    // One line per scene: "MenuScene: 310 frames, longest 9.20 ms, longest in its first second
    // 9.20 ms; processor: longest 8.10 ms, in its first second 8.10 ms; presents: longest gap
    // 17.10 ms, in its first second 16.90 ms"
    std::vector<std::string> SceneReports() const;

  private:
    double Seconds(Clock::time_point t) const;

    Clock::time_point start_;
    std::optional<Clock::time_point> windowShown_, firstPresent_, lastPresent_, visitStart_;
    Clock::duration waited_{};
    std::chrono::nanoseconds lastCpu_{}, firstPresentCpu_{};
    std::vector<SceneFigures> scenes_;
    std::string current_;  // the scene of the visit under way
};

}  // namespace engine::core
