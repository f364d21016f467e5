/*
 * Pins down when routines resume and when they end, counted in exact frames. Small behaviours
 * supply coroutines that record their progress in fields; a test starts them on the shared
 * Scheduler with an owner, advances the engine by frames or seconds, and reads the fields back. An
 * owner must be active for a start to succeed, and deactivating or destroying its object ends its
 * routines.
 */
#include <gtest/gtest.h>

#include "engine/routine/scheduler.h"
#include "tests/support/engine_fixture.h"

namespace {

using engine::routine::Routine;
using engine::routine::Scheduler;

struct Counter : engine::scene::Behaviour {
    int ticks = 0;
    bool finished = false;
    Routine EverySecond() {
        // The loop has no exit of its own, so this routine ends only when it is stopped from
        // outside.
        for (;;) {
            co_await engine::routine::WaitSeconds(1.0);
            ++ticks;
        }
    }
    Routine OnceAfter(double s) {
        co_await engine::routine::WaitSeconds(s);
        finished = true;
    }
};

class RoutineTest : public testing_support::EngineTest {
  protected:
    Counter* counter() {
        // The behaviour is made on first use, so later calls in a test reach the same one and its
        // counts carry on.
        if (!counter_) counter_ = world().CreateObject("counter")->AddBehaviour<Counter>();
        return counter_;
    }
    Counter* counter_ = nullptr;
};

TEST_F(RoutineTest, OneSecondWaitResumesOnExactFrameUnderTimeScale) {
    engine().clock().SetTimeScale(0.3f);
    Scheduler::Get().Start(*counter(), counter()->OnceAfter(1.0));
    // 1 s of game time at scale 0.3 is 200 frames of 1/60 s, not one more.
    Frames(199);
    // Checking one frame early as well as on the frame catches a wait that rounds in either
    // direction.
    EXPECT_FALSE(counter()->finished);
    Frames(1);
    EXPECT_TRUE(counter()->finished);
}

TEST_F(RoutineTest, RepeatingRoutineCountsWholeSecondsWithoutDrift) {
    Scheduler::Get().Start(*counter(), counter()->EverySecond());
    Run(100.0);
    // A hundred waits in a row would add up any time lost when one wait ends and the next begins,
    // and the count would fall short of 100.
    EXPECT_EQ(counter()->ticks, 100);
}

TEST_F(RoutineTest, StopByHandleNameAndBehaviour) {
    auto h = Scheduler::Get().Start(*counter(), counter()->EverySecond(), "tick");
    EXPECT_TRUE(Scheduler::Get().IsRunning(h));
    Scheduler::Get().Stop(*counter(), "tick");
    EXPECT_FALSE(Scheduler::Get().IsRunning(h));
    Scheduler::Get().Start(*counter(), counter()->EverySecond());
    Scheduler::Get().Start(*counter(), counter()->OnceAfter(5));
    Scheduler::Get().StopAll(*counter());
    // Count covers the whole scheduler, not one behaviour, so zero means nothing else is left
    // running either.
    EXPECT_EQ(Scheduler::Get().Count(), 0u);
    // Six seconds is past both the 1 s and the 5 s wait, so a routine that survived StopAll would
    // leave its mark.
    Run(6.0);
    EXPECT_EQ(counter()->ticks, 0);
    EXPECT_FALSE(counter()->finished);
}

TEST_F(RoutineTest, RoutinesEndWhenTheirObjectIsDeactivatedOrDestroyed) {
    Scheduler::Get().Start(*counter(), counter()->EverySecond());
    Run(2.0);
    // No frame passes between switching off and on again, so the routine has to end at the
    // deactivation itself; a check made once per frame would miss it.
    counter()->object().SetActive(false);
    counter()->object().SetActive(true);
    Run(3.0);
    EXPECT_EQ(counter()->ticks, 2) << "a deactivated object's routine must not come back";

    Counter* other = world().CreateObject("other")->AddBehaviour<Counter>();
    Scheduler::Get().Start(*other, other->EverySecond());
    world().Destroy(&other->object());
    Run(2.0);  // would touch freed memory under the sanitizers if the routine lived on
    EXPECT_EQ(Scheduler::Get().Count(), 0u);
}

TEST_F(RoutineTest, InactiveOwnerIsRefusedAndZeroWaitYieldsAFrame) {
    counter()->object().SetActive(false);
    // A refused start shows as an invalid handle, and the routine is not kept for when the object
    // becomes active again.
    EXPECT_FALSE(Scheduler::Get().Start(*counter(), counter()->OnceAfter(0)).valid());
    counter()->object().SetActive(true);
    Scheduler::Get().Start(*counter(), counter()->OnceAfter(0));
    // Even a wait of zero suspends: the rest of the routine is left for the next frame and does
    // not run inside Start.
    EXPECT_FALSE(counter()->finished);
    Frames(1);
    EXPECT_TRUE(counter()->finished);
}

TEST_F(RoutineTest, WaitUntilAndNextFrame) {
    struct Waiter : engine::scene::Behaviour {
        bool flag = false;
        int stage = 0;
        Routine Run() {
            // The condition reads the behaviour through this, so the behaviour has to live as long
            // as the wait does.
            co_await engine::routine::WaitUntil{[this] { return flag; }};
            stage = 1;
            co_await engine::routine::NextFrame{};
            stage = 2;
        }
    };
    auto* w = world().CreateObject("w")->AddBehaviour<Waiter>();
    Scheduler::Get().Start(*w, w->Run());
    Frames(5);
    EXPECT_EQ(w->stage, 0);
    w->flag = true;
    // The flag set between frames is noticed in the next one, and NextFrame then costs a further
    // frame, so the two stages never fall together.
    Frames(1);
    EXPECT_EQ(w->stage, 1);
    Frames(1);
    EXPECT_EQ(w->stage, 2);
}

TEST_F(RoutineTest, RoutineMayStopItselfByDeactivatingItsObject) {
    struct SelfStopper : engine::scene::Behaviour {
        int after = 0;
        Routine Run() {
            co_await engine::routine::WaitSeconds(0.5);
            // This ends the routine from within its own body, while the scheduler is in the middle
            // of resuming it.
            object().SetActive(false);
            ++after;  // still runs to the next suspension point, then ends
            co_await engine::routine::WaitSeconds(0.5);
            ++after;
        }
    };
    auto* s = world().CreateObject("s")->AddBehaviour<SelfStopper>();
    Scheduler::Get().Start(*s, s->Run());
    Run(2.0);
    // Two seconds would cover both half-second waits, so a count of 2 would mean the routine
    // outlived the deactivation.
    EXPECT_EQ(s->after, 1);
    EXPECT_EQ(Scheduler::Get().Count(), 0u);
}

TEST_F(RoutineTest, NextFrameAndZeroWaitsStartedDuringAFrameResumeInTheNextOne) {
    // Started from Update, as a press handler or a state change does.
    struct Starter : engine::scene::Behaviour {
        // Frame numbers are noted here, with -1 meaning not yet reached.
        std::int64_t startedIn = -1, afterNextFrame = -1, afterZeroWait = -1;
        Routine NextFrameThenNote() {
            co_await engine::routine::NextFrame{};
            afterNextFrame = engine::core::Clock::Get().FrameCount();
        }
        Routine ZeroWaitThenNote() {
            co_await engine::routine::WaitSeconds(0.0);
            afterZeroWait = engine::core::Clock::Get().FrameCount();
        }
        void Update() override {
            // Update runs every frame, so this guard keeps the pair of routines from being started
            // again.
            if (startedIn >= 0) return;
            startedIn = engine::core::Clock::Get().FrameCount();
            Scheduler::Get().Start(*this, NextFrameThenNote());
            Scheduler::Get().Start(*this, ZeroWaitThenNote());
        }
    };
    auto* s = world().CreateObject("s")->AddBehaviour<Starter>();
    Frames(4);
    ASSERT_GE(s->startedIn, 0);
    // Exactly one frame later: resuming in the starting frame would give startedIn itself, and a
    // lost frame would give startedIn + 2.
    EXPECT_EQ(s->afterNextFrame, s->startedIn + 1);
    EXPECT_EQ(s->afterZeroWait, s->startedIn + 1);
}

}  // namespace
