#include <gtest/gtest.h>

#include <vector>

#include "engine/core/frame_pacer.h"

namespace {

using namespace std::chrono_literals;
using engine::core::FramePacer;

// A loop on a fake clock: each frame costs `cost`, then the pacer waits.
double Ms(FramePacer::Duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

struct PacedLoop {
    FramePacer::TimePoint now{1s};
    std::vector<FramePacer::TimePoint> sleptUntil;
    FramePacer pacer{[this] { return now; },
                     [this](FramePacer::TimePoint t) {
                         sleptUntil.push_back(t);
                         now = t;
                     }};
    // Frame start times over `frames` frames.
    std::vector<FramePacer::TimePoint> Run(int frames, FramePacer::Duration cost, int fps = 60) {
        std::vector<FramePacer::TimePoint> starts;
        for (int i = 0; i < frames; ++i) {
            starts.push_back(now);
            now += cost;
            pacer.Wait(fps);
        }
        return starts;
    }
};

TEST(FramePacer, FastFramesFallOnAnExactGrid) {
    PacedLoop loop;
    const auto starts = loop.Run(62, 1ms);
    // The first frame sets the grid; the sixty after it take one second, each a 60th.
    EXPECT_NEAR(Ms(starts.back() - starts[1]), 1000.0, 1e-3);
    for (std::size_t i = 2; i < starts.size(); ++i)
        EXPECT_NEAR(Ms(starts[i] - starts[i - 1]), 1000.0 / 60, 1e-3);
}

TEST(FramePacer, SlowOrWaitedFramesAreNeverHeldBack) {
    struct Case {
        FramePacer::Duration cost;
        int fps;
    };
    // Late frames; frames a display refreshing a little faster already paced; no target.
    for (const Case c : {Case{30ms, 60}, Case{16'600us, 60}, Case{1ms, 0}}) {
        PacedLoop loop;
        loop.Run(30, c.cost, c.fps);
        EXPECT_TRUE(loop.sleptUntil.empty()) << c.fps;
    }
}

TEST(FramePacer, ALateFrameStartsANewGridInsteadOfARush) {
    PacedLoop loop;
    loop.Run(5, 1ms);
    loop.now += 100ms;  // a stall
    const auto starts = loop.Run(5, 1ms);
    for (std::size_t i = 2; i < starts.size(); ++i)
        EXPECT_NEAR(Ms(starts[i] - starts[i - 1]), 1000.0 / 60, 1e-3);
}

}  // namespace
