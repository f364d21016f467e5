/*
 * Steps an Animator with the standard controller and checks its current state and the joint angles
 * of its pose. Play enters a state by name at once, while a trigger is only an input that a later
 * Advance acts on. Most tests pass seconds to Advance themselves to reach an exact moment; the
 * last one runs engine frames, because the clock's scale is what it checks.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/anim/standard_controller.h"
#include "tests/support/engine_fixture.h"

namespace {

using engine::anim::Animator;

class AnimatorTest : public testing_support::EngineTest {
  protected:
    // Each call makes a new object, so one test can hold two independent animators.
    Animator* Make() {
        auto* a = world().CreateObject("character")->AddBehaviour<Animator>();
        a->controller = engine::anim::StandardController();
        return a;
    }
};

TEST_F(AnimatorTest, PlaysStatesByNameAndStartsGrounded) {
    Animator* a = Make();
    a->Awake();
    EXPECT_EQ(a->currentState(), "Grounded");
    // Grounded comes last so that the refused Play("Dance") below has a known state to leave
    // untouched.
    for (const char* state : {"Idle", "Run", "Attack", "Die", "Grounded"}) {
        EXPECT_TRUE(a->Play(state)) << state;
        EXPECT_EQ(a->currentState(), state);
    }
    EXPECT_FALSE(a->Play("Dance"));
    EXPECT_EQ(a->currentState(), "Grounded");
}

TEST_F(AnimatorTest, AttackTriggerSwingsThenReturnsToWhatItInterrupted) {
    Animator* a = Make();
    a->Play("Run");
    a->Advance(0.3f);
    a->SetTrigger("Attack");
    a->Advance(0.01f);
    EXPECT_EQ(a->currentState(), "Attack");
    EXPECT_FALSE(a->IsTriggerSet("Attack"));  // consumed
    // The swing lifts the right arm forward at its height.
    a->Advance(0.12f);
    // Find gives null for a joint the pose does not hold, so it is checked before use.
    ASSERT_NE(a->pose().Find("ArmR"), nullptr);
    EXPECT_LT(a->pose().Find("ArmR")->euler.x, -45.0f);
    // Brings Attack to 0.63 s in all, past its end. It goes back to Run, not to the Grounded that
    // an animator starts in.
    a->Advance(0.5f);
    EXPECT_EQ(a->currentState(), "Run");
}

TEST_F(AnimatorTest, DieWinsOverEverythingAndHolds) {
    Animator* a = Make();
    a->SetTrigger("Attack");
    a->Advance(0.01f);
    ASSERT_EQ(a->currentState(), "Attack");
    a->SetTrigger("Die");
    a->Advance(0.01f);
    EXPECT_EQ(a->currentState(), "Die");
    a->SetTrigger("Attack");  // the dead do not swing
    // Long enough for a state that ends by itself to be over, and with Attack requested as well;
    // Die must hold against both.
    a->Advance(5.0f);
    EXPECT_EQ(a->currentState(), "Die");
    ASSERT_NE(a->pose().Find("Root"), nullptr);
    EXPECT_NEAR(a->pose().Find("Root")->euler.x, -88.0f, 1.0f);  // lying down
    a->SetTrigger("Revive");
    // The Attack asked for while dead does not surface in this step: Revive leads to Grounded.
    a->Advance(0.01f);
    EXPECT_EQ(a->currentState(), "Grounded");
}

TEST_F(AnimatorTest, RunSwingsLegsOppositeAndGroundedFollowsSpeed) {
    Animator* a = Make();
    a->Play("Run");
    a->Advance(0.15f);
    const auto* l = a->pose().Find("LegL");
    const auto* r = a->pose().Find("LegR");
    ASSERT_TRUE(l && r);
    EXPECT_GT(std::abs(l->euler.x), 20.0f);
    EXPECT_FLOAT_EQ(l->euler.x, -r->euler.x);

    a->Play("Grounded");
    a->SetFloat("Speed", 0.0f);
    a->Advance(0.15f);
    // A joint missing from the pose counts as unrotated, 0 degrees.
    const float still = std::abs(a->pose().Find("LegL") ? a->pose().Find("LegL")->euler.x : 0.0f);
    a->SetFloat("Speed", 1.0f);
    // A step of no time applies the new Speed without moving the clock, so the two angles differ
    // by Speed alone.
    a->Advance(0.0f);
    const float moving = std::abs(a->pose().Find("LegL")->euler.x);
    EXPECT_LT(still, 1.0f);
    EXPECT_GT(moving, 20.0f);
}

TEST_F(AnimatorTest, CrossFadeBlendsFromThePreviousPose) {
    Animator* a = Make();
    a->Play("Die");
    a->Advance(2.0f);
    a->Play("Idle", 0.4f);
    EXPECT_TRUE(a->inTransition());
    // Halfway through the 0.4 s fade from about -88 to 0 degrees, an even blend gives about -44.
    // The wide bounds leave the exact curve open.
    a->Advance(0.2f);
    const float mid = a->pose().Find("Root")->euler.x;
    EXPECT_LT(mid, -20.0f);
    EXPECT_GT(mid, -70.0f);
    // 0.5 s in all, past the 0.4 s fade.
    a->Advance(0.3f);
    EXPECT_FALSE(a->inTransition());
    const auto* root = a->pose().Find("Root");
    EXPECT_TRUE(root == nullptr || std::abs(root->euler.x) < 1e-3f);
}

// The pose is worked out when read: a model drawn every frame and one looked at seldom show the
// same pose, in cross-fades begun from a pose the seldom-read one had not worked out: a swing
// that ends into the run it interrupted, and a speed set after the step before a new state.
TEST_F(AnimatorTest, ThePoseIsTheSameHoweverSeldomItIsRead) {
    Animator* watched = Make();
    Animator* unseen = Make();
    auto joints = [](const Animator* a) {
        std::vector<std::pair<std::string, glm::vec3>> out;
        for (const auto& [name, joint] : a->pose().joints())
            out.emplace_back(name, joint.euler + joint.offset);
        return out;
    };
    for (int frame = 0; frame < 170; ++frame) {
        for (Animator* a : {watched, unseen}) {
            if (frame == 1) a->Play("Run", 0.1f);
            if (frame == 5) a->SetTrigger("Attack");  // ends at frame 31, fading back into Run
            if (frame == 100) a->Play("Grounded", 0.1f);
            a->SetFloat("Speed", 0.3f);
            a->Advance(1.0f / 60.0f);
            // The result is dropped; the call is there because reading makes the pose be worked
            // out.
            if (a == watched) joints(a);  // drawn
            if (frame == 150) {
                // Set after this frame's step and put back to 0.3 at the start of the next, so 1.0
                // holds only around this Play. Both animators must still fade from the same pose.
                a->SetFloat("Speed", 1.0f);
                a->Play("Idle", 0.5f);
            }
        }
        // The unseen animator is read at these two frames only, since reading it every frame would
        // make it a second watched one. Frame 160 is 10 steps, about 0.17 s, into the 0.5 s fade.
        if (frame == 36 || frame == 160) {
            EXPECT_TRUE(watched->inTransition()) << frame;
            EXPECT_EQ(joints(unseen), joints(watched)) << frame;
        }
    }
}

TEST_F(AnimatorTest, AdvancesOnScaledGameTime) {
    Animator* a = Make();
    a->Play("Run");
    Frames(1);
    const float after = a->stateTime();
    EXPECT_GT(after, 0.0f);
    // At scale 0 the ten frames still run but bring no game time, so stateTime must not move.
    engine().clock().SetTimeScale(0.0f);
    Frames(10);
    EXPECT_FLOAT_EQ(a->stateTime(), after);
}

}  // namespace
