/*
 * Builds one state machine from procedural poses. Each pose function writes joint angles, offsets
 * or scales from sines of the state's time or from its normalized progress, and the controller
 * ties these functions to named states and trigger transitions. The looping poses use raw seconds,
 * so they do not jump when a cycle length passes; the attack and death poses use progress from 0
 * to 1.
 */
#include "engine/anim/standard_controller.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace engine::anim {

namespace {

constexpr float kTau = 6.2831853f;

void IdlePose(float t, Pose& p) {
    // One breath takes two seconds. The head turn, wings and tail run at other rates, so the
    // joints do not all repeat together.
    const float breathe = std::sin(t * kTau * 0.5f);
    p["Body"].scale = {1.0f, 1.0f + 0.015f * breathe, 1.0f};
    p["Head"].euler = {2.0f * breathe, 4.0f * std::sin(t * kTau * 0.23f), 0.0f};
    p["ArmL"].euler = {3.0f * breathe, 0.0f, -4.0f};
    p["ArmR"].euler = {-3.0f * breathe, 0.0f, 4.0f};
    p["WingL"].euler = {0.0f, 0.0f, 12.0f * std::sin(t * kTau * 0.6f)};
    p["WingR"].euler = {0.0f, 0.0f, -12.0f * std::sin(t * kTau * 0.6f)};
    p["Tail"].euler = {0.0f, 14.0f * std::sin(t * kTau * 0.7f), 0.0f};
}

void RunPose(float t, float amount, Pose& p) {
    // 1.6 strides per second gives a 0.625 second cycle, the length given to the Run state.
    const float s = std::sin(t * kTau * 1.6f);
    const float swing = 42.0f * amount;
    p["LegL"].euler = {swing * s, 0.0f, 0.0f};
    p["LegR"].euler = {-swing * s, 0.0f, 0.0f};
    p["ArmL"].euler = {-swing * 0.85f * s, 0.0f, -5.0f};
    p["ArmR"].euler = {swing * 0.85f * s, 0.0f, 5.0f};
    // Diagonal legs swing together, front left with back right, while the other pair moves the
    // opposite way.
    p["LegFL"].euler = {swing * s, 0.0f, 0.0f};
    p["LegBR"].euler = {swing * s, 0.0f, 0.0f};
    p["LegFR"].euler = {-swing * s, 0.0f, 0.0f};
    p["LegBL"].euler = {-swing * s, 0.0f, 0.0f};
    // The absolute value lifts the body twice per stride, once for each step, and never pushes it
    // below its rest height.
    p["Root"].offset = {0.0f, 0.07f * amount * std::abs(std::sin(t * kTau * 1.6f)), 0.0f};
    p["Body"].euler = {6.0f * amount, 0.0f, 0.0f};
    p["WingL"].euler = {0.0f, 0.0f, 35.0f * amount * std::sin(t * kTau * 2.2f)};
    p["WingR"].euler = {0.0f, 0.0f, -35.0f * amount * std::sin(t * kTau * 2.2f)};
    p["Tail"].euler = {0.0f, 25.0f * amount * std::sin(t * kTau * 1.6f), 0.0f};
}

Pose Grounded(const PoseContext& c) {
    // An unset Speed reads as 0, which gives the pure idle pose.
    const float speed = std::clamp(c.Float("Speed"), 0.0f, 1.0f);
    Pose idle, run;
    IdlePose(c.time, idle);
    RunPose(c.time, 1.0f, run);
    // Both poses share one clock, so changing Speed shifts the mix without restarting the stride.
    // The legs are missing from the idle pose and count as rest there: Speed 0.5 halves their 42
    // degree swing to 21.
    return Pose::Blend(idle, run, speed);
}

void AttackPose(const PoseContext& c, Pose& p) {
    // Wind up over the first third, strike fast, settle.
    const float n = c.normalized;
    // The arm goes from 0 to -130 degrees at n = 0.3, then swings to 40 by n = 0.55 and holds
    // there while `settle` fades it out. At n = 0.775 settle is 0.5, so the arm stands at 20
    // degrees.
    const float arm = n < 0.3f ? -130.0f * (n / 0.3f) : -130.0f + 170.0f * std::min((n - 0.3f) / 0.25f, 1.0f);
    const float settle = n > 0.55f ? (1.0f - (n - 0.55f) / 0.45f) : 1.0f;
    p["ArmR"].euler = {arm * settle, 0.0f, 8.0f};
    p["ArmL"].euler = {-10.0f, 0.0f, -6.0f};
    // The half sine is zero at both ends of the swing and peaks midway, so the body starts and
    // finishes straight.
    p["Body"].euler = {8.0f * std::sin(n * 3.14159f), -12.0f * std::sin(n * 3.14159f), 0.0f};
    // Creatures without arms lunge with the head.
    p["Head"].offset = {0.0f, 0.0f, 0.18f * std::sin(n * 3.14159f)};
    p["Head"].euler = {-14.0f * std::sin(n * 3.14159f), 0.0f, 0.0f};
    p["WingL"].euler = {0.0f, 0.0f, 40.0f * std::sin(n * 3.14159f)};
    p["WingR"].euler = {0.0f, 0.0f, -40.0f * std::sin(n * 3.14159f)};
}

void DiePose(const PoseContext& c, Pose& p) {
    const float n = c.normalized;
    // Tips over backwards with a small bounce at the end.
    const float fall =
        n < 0.7f ? std::pow(n / 0.7f, 2.0f) : 1.0f - 0.08f * std::sin((n - 0.7f) / 0.3f * 3.14159f);
    // `fall` speeds up to 1 at n = 0.7, dips to 0.92 at n = 0.85 and returns to 1, so the model
    // tips to -88 degrees, rebounds to about -81 and ends lying at -88.
    p["Root"].euler = {-88.0f * fall, 0.0f, 0.0f};
    p["ArmL"].euler = {-150.0f * fall, 0.0f, -20.0f * fall};
    p["ArmR"].euler = {-150.0f * fall, 0.0f, 20.0f * fall};
    p["LegL"].euler = {0.0f, 0.0f, -8.0f * fall};
    p["LegR"].euler = {0.0f, 0.0f, 8.0f * fall};
    p["WingL"].euler = {0.0f, 0.0f, -30.0f * fall};
    p["WingR"].euler = {0.0f, 0.0f, 30.0f * fall};
}

}  // namespace

ControllerPtr StandardController() {
    // Built on the first call and then shared; the const pointer type keeps one animator from
    // altering the machine for the others.
    static const ControllerPtr controller = [] {
        auto c = std::make_shared<AnimatorController>();
        c->defaultState = "Grounded";
        auto state = [](std::string name, PoseFunction pose, float length, bool loop, std::string next) {
            AnimState s;
            s.name = std::move(name);
            s.pose = std::move(pose);
            s.length = length;
            s.loop = loop;
            s.next = std::move(next);
            return s;
        };
        // No transition leads to Idle or Run, so they are entered by name through Play. Attack
        // returns to the state it interrupted, and Die has no successor, so it holds its last
        // pose.
        c->states = {
            state("Grounded", [](const PoseContext& ctx, Pose& p) { p = Grounded(ctx); }, 1.0f, true, {}),
            state("Idle", [](const PoseContext& ctx, Pose& p) { IdlePose(ctx.time, p); }, 2.0f, true, {}),
            state("Run", [](const PoseContext& ctx, Pose& p) { RunPose(ctx.time, 1.0f, p); }, 0.625f, true,
                  {}),
            state("Attack", AttackPose, 0.45f, false, std::string(kPrevious)),
            state("Die", DiePose, 0.8f, false, {}),
        };
        auto onTrigger = [](std::string from, std::string to, std::string trigger, float blend,
                            std::vector<std::string> except) {
            AnimTransition t;
            t.from = std::move(from);
            t.to = std::move(to);
            t.trigger = std::move(trigger);
            t.blend = blend;
            t.except = std::move(except);
            return t;
        };
        // Order is priority: with both triggers set, Die is taken before Attack. The exceptions
        // keep a swing from restarting itself and a dead model from attacking.
        c->transitions = {
            onTrigger({}, "Die", "Die", 0.08f, {"Die"}),
            onTrigger({}, "Attack", "Attack", 0.06f, {"Die", "Attack"}),
            onTrigger("Die", "Grounded", "Revive", 0.2f, {}),
        };
        return ControllerPtr(std::move(c));
    }();
    return controller;
}

}  // namespace engine::anim
