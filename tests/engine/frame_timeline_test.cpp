#include <gtest/gtest.h>

#include "engine/core/frame_timeline.h"

namespace {

using namespace std::chrono_literals;
using engine::core::FrameTimeline;

TEST(FrameTimeline, CountsFromTheStartAndLeavesTheFirstFrameToIt) {
    const FrameTimeline::Clock::time_point t0{10s};
    FrameTimeline timeline(t0);
    EXPECT_EQ(timeline.StartReport(), "no window, no frame presented");
    // The window and the first present are recorded apart: both count from t0, giving 0.080 s and
    // 0.120 s.
    timeline.WindowShown(t0 + 80ms);
    timeline.Presented("Splash", t0 + 120ms, 90ms);  // the start-up itself
    timeline.Waited(5ms);
    timeline.Presented("Splash", t0 + 130ms, 94ms);
    ASSERT_TRUE(timeline.firstPresentSeconds());
    EXPECT_NEAR(*timeline.firstPresentSeconds(), 0.120, 1e-9);
    EXPECT_NEAR(*timeline.windowShownSeconds(), 0.080, 1e-9);
    EXPECT_EQ(timeline.StartReport(),
              "window shown at 0.080 s, first frame presented at 0.120 s (processor 0.090 s)");
    const auto* splash = timeline.Find("Splash");
    ASSERT_NE(splash, nullptr);
    // Two presents give one frame, because the first belongs to the start-up.
    EXPECT_EQ(splash->frames, 1);
    // From the end of the wait to the present: 5 ms, not the 10 ms between presents.
    EXPECT_NEAR(splash->longestMs, 5.0, 1e-6);
}

TEST(FrameTimeline, ALoadHitchCountsInTheFirstSecondOfTheSceneItBrings) {
    const FrameTimeline::Clock::time_point t0{};
    FrameTimeline timeline(t0);
    auto t = t0;
    std::chrono::nanoseconds cpu{};
    auto frame = [&](const char* scene, std::chrono::milliseconds cost) {
        t += cost;
        cpu += cost / 2;  // half of it the game's own work
        timeline.Presented(scene, t, cpu);
        const auto wait = 16ms - std::min(cost, 16ms);  // the wait for the next deadline
        t += wait;
        timeline.Waited(wait);
    };
    frame("Menu", 100ms);
    for (int i = 0; i < 10; ++i) frame("Menu", 4ms);
    frame("Game", 90ms);  // the frame after the load
    for (int i = 0; i < 100; ++i)
        frame("Game", i == 80 ? 30ms : 5ms);  // 80 frames later: past the first second
    frame("Menu", 40ms);                      // back: a second visit of the menu, its own first second
    const auto* menu = timeline.Find("Menu");
    const auto* game = timeline.Find("Game");
    ASSERT_TRUE(menu && game);
    EXPECT_EQ(menu->frames, 11);
    EXPECT_NEAR(menu->longestMs, 40.0, 1e-6);
    EXPECT_NEAR(menu->longestFirstSecondMs, 40.0, 1e-6);
    EXPECT_EQ(game->frames, 101);
    EXPECT_NEAR(game->longestMs, 90.0, 1e-6);
    EXPECT_NEAR(game->longestFirstSecondMs, 90.0, 1e-6);
    ASSERT_EQ(timeline.SceneReports().size(), 2u);
    EXPECT_NEAR(game->longestCpuMs, 45.0, 1e-6);
    EXPECT_NEAR(game->longestFirstSecondCpuMs, 45.0, 1e-6);
    // The player waited for the load's frame from the menu's last present: its wait and the load.
    EXPECT_NEAR(game->longestFirstSecondGapMs, 102.0, 1e-6);
    EXPECT_NEAR(menu->longestGapMs, 51.0, 1e-6);
    EXPECT_EQ(timeline.SceneReports()[1],
              "Game: 101 frames, longest 90.00 ms, longest in its first second 90.00 ms; processor: longest "
              "45.00 ms, in its first second 45.00 ms; presents: longest gap 102.00 ms, in its first second "
              "102.00 ms");
}

TEST(FrameTimeline, LaterHitchesStayOutOfTheFirstSecond) {
    FrameTimeline timeline(FrameTimeline::Clock::time_point{});
    auto t = FrameTimeline::Clock::time_point{};
    for (int i = 0; i < 90; ++i) {
        // Each earlier frame takes 5 + 11 = 16 ms, so frame 70 begins at 1120 ms, just past the
        // first second.
        t += i == 70 ? 50ms : 5ms;
        timeline.Presented("Game", t);
        t += 11ms;
        timeline.Waited(11ms);
    }
    const auto* game = timeline.Find("Game");
    ASSERT_NE(game, nullptr);
    EXPECT_NEAR(game->longestMs, 50.0, 1e-6);
    EXPECT_NEAR(game->longestFirstSecondMs, 5.0, 1e-6);
}

}  // namespace
