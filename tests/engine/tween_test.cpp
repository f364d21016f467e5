/*
 * Runs tweens through simulated time and checks the values they deliver, their completion
 * callbacks and how they end. Setters and callbacks write into locals captured by reference, which
 * the tests read between calls to Run. Values in mid-flight are compared with a tolerance or a
 * bound, since they depend on where frames fall, while finished tweens must land exactly on their
 * target.
 */
#include <gtest/gtest.h>

#include "engine/tween/tweener.h"
#include "tests/support/engine_fixture.h"

namespace {

namespace tw = engine::tween;

class TweenTest : public testing_support::EngineTest {};

TEST_F(TweenTest, ValueTweenHonoursDelayEaseAndCompletion) {
    float value = -1.0f;
    int completed = 0;
    tw::Value(0.0f, 10.0f, 1.0f, [&](float v) { value = v; })
        .SetEase(tw::Ease::Linear)
        .SetDelay(0.5f)
        .OnComplete([&] { ++completed; });
    Run(0.5);
    // Accepts both a setter not yet called (-1) and one already given the start value (0).
    EXPECT_LE(value, 0.0f + 1e-4f);
    Run(0.5);
    EXPECT_NEAR(value, 5.0f, 0.2f);
    // Passes the end at 1.5 s (0.5 delay plus 1.0 duration), so the value must stop at 10 and
    // completion fire once.
    Run(0.6);
    EXPECT_FLOAT_EQ(value, 10.0f);
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, MoveAndScaleReachTargetsAndEndWithTheirObject) {
    auto* o = world().CreateObject("mover");
    tw::Move(*o, {3, 0, 0}, 1.0f);
    tw::Scale(*o, {2, 2, 2}, 0.5f);
    Run(1.1);
    EXPECT_FLOAT_EQ(o->transform().position().x, 3.0f);
    EXPECT_FLOAT_EQ(o->transform().localScale().y, 2.0f);

    int completed = 0;
    tw::Move(*o, {0, 0, 0}, 1.0f).OnComplete([&] { ++completed; });
    Run(0.2);
    // Destroyed 0.2 s into a 1 s move: the tween must end with its object, without reporting
    // completion.
    world().Destroy(o);
    Run(1.0);
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(tw::Tweener::Get().Count(), 0u);
}

TEST_F(TweenTest, EndlessYoyoGoesBackAndForth) {
    float value = 0.0f;
    tw::Value(0.0f, 1.0f, 1.0f, [&](float v) { value = v; })
        .SetEase(tw::Ease::Linear)
        .SetLoops(-1, tw::LoopType::Yoyo);
    Run(1.5);
    EXPECT_NEAR(value, 0.5f, 0.05f);  // on its way back
    // Each leg lasts 1 s, so 1.95 s in total is nearly back at 0, and 2.45 s is 0.45 into the next
    // forward leg.
    Run(0.45);
    EXPECT_LT(value, 0.1f);
    Run(0.5);
    EXPECT_NEAR(value, 0.45f, 0.05f);  // forward again
    EXPECT_EQ(tw::Tweener::Get().Count(), 1u);
}

TEST_F(TweenTest, PausePlayAndKillByTarget) {
    auto* o = world().CreateObject("t");
    float value = 0.0f;
    // SetTarget ties this tween to o, which lets Kill find it by object later.
    auto t = tw::Value(0.0f, 1.0f, 1.0f, [&](float v) { value = v; }).SetEase(tw::Ease::Linear).SetTarget(o);
    Run(0.25);
    t.Pause();
    const float paused = value;
    Run(0.5);
    EXPECT_FLOAT_EQ(value, paused);
    t.Play();
    Run(0.25);
    EXPECT_GT(value, paused);
    int completed = 0;
    t.OnComplete([&] { ++completed; });
    // Passing true finishes the tween before removing it: the setter gets the end value and
    // OnComplete runs, even though it was attached midway.
    EXPECT_EQ(tw::Kill(*o, true), 1);
    EXPECT_FLOAT_EQ(value, 1.0f);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, UnscaledTweensIgnoreTheTimeScale) {
    engine().clock().SetTimeScale(0.0f);
    float scaled = 0.0f, real = 0.0f;
    tw::Value(0.0f, 1.0f, 1.0f, [&](float v) { scaled = v; });
    tw::Value(0.0f, 1.0f, 1.0f, [&](float v) { real = v; }).SetUnscaled();
    Run(1.1);
    EXPECT_FLOAT_EQ(scaled, 0.0f);
    EXPECT_FLOAT_EQ(real, 1.0f);
}

TEST(EaseTest, CurvesStartAtZeroAndEndAtOne) {
    // Relies on the enumerators being contiguous from 0 with InOutBounce last; a curve added after
    // it would go unchecked.
    for (int e = 0; e <= static_cast<int>(tw::Ease::InOutBounce); ++e) {
        const auto ease = static_cast<tw::Ease>(e);
        EXPECT_NEAR(tw::Evaluate(ease, 0.0f), 0.0f, 1e-5f) << e;
        EXPECT_NEAR(tw::Evaluate(ease, 1.0f), 1.0f, 1e-5f) << e;
    }
    EXPECT_GT(tw::Evaluate(tw::Ease::OutBack, 0.7f), 1.0f) << "Back overshoots";
    EXPECT_GT(tw::Evaluate(tw::Ease::OutQuad, 0.5f), 0.5f);
}

}  // namespace
