/*
 * Runs a named state machine over a block model and turns the current state into a pose. Advance
 * first tries the transitions, then moves the state's clock and the cross-fade, and follows `next`
 * when a state that does not loop runs out. Play, the transitions and `next` all change state
 * through Enter. These steps only mark the pose stale; Evaluate computes it when pose() is read.
 */
#include "engine/anim/animator.h"

#include <algorithm>

#include "engine/core/clock.h"

namespace engine::anim {

void Animator::Awake() {
    if (controller && current_.empty()) Play(controller->defaultState);
}

void Animator::Update() {
    if (core::Clock::Exists()) Advance(core::Clock::Get().DeltaTime());
}

bool Animator::Play(std::string_view state, float blend) {
    if (!controller) return false;
    const AnimState* s = controller->Find(state);
    if (!s) return false;
    Enter(*s, blend);
    return true;
}

void Animator::Enter(const AnimState& state, float blend) {
    // Must come before the fields below change: pose() may still have to evaluate the old state.
    // Mid-fade it returns the mixed pose, so an interrupted fade does not jump.
    fromPose_ = pose();
    // Restarting the same state keeps `previous_`, so kPrevious never leads back to the state
    // itself.
    if (state.name != current_) previous_ = current_;
    current_ = state.name;
    time_ = 0.0f;
    blendTotal_ = blendLeft_ = std::max(blend, 0.0f);
    stale_ = true;
}

void Animator::SetTrigger(std::string_view trigger) {
    triggers_.emplace(trigger);
}
void Animator::ResetTrigger(std::string_view trigger) {
    if (auto it = triggers_.find(trigger); it != triggers_.end()) triggers_.erase(it);
}
// Does not mark the pose stale: a new value shows after the next Advance or Enter.
void Animator::SetFloat(std::string_view name, float value) {
    auto it = floats_.find(name);
    if (it != floats_.end() && it->second == value) return;
    if (stale_) Evaluate();  // the pose as it stood, before the new value
    if (it != floats_.end())
        it->second = value;
    else
        floats_.emplace(std::string(name), value);
}
float Animator::GetFloat(std::string_view name) const {
    auto it = floats_.find(name);
    return it == floats_.end() ? 0.0f : it->second;
}
void Animator::SetBool(std::string_view name, bool value) {
    bools_[std::string(name)] = value;
}
bool Animator::GetBool(std::string_view name) const {
    auto it = bools_.find(name);
    return it != bools_.end() && it->second;
}

bool Animator::TryTransitions() {
    for (const AnimTransition& t : controller->transitions) {
        if (!t.from.empty() && t.from != current_) continue;
        if (std::find(t.except.begin(), t.except.end(), current_) != t.except.end()) continue;
        if (!t.trigger.empty()) {
            auto it = triggers_.find(t.trigger);
            if (it == triggers_.end()) continue;
            triggers_.erase(it);
        } else if (!t.whenBool.empty()) {
            // Without the `t.to` check, a bool that stays true would restart its state on every
            // Advance.
            if (GetBool(t.whenBool) != t.boolValue || t.to == current_) continue;
        } else {
            continue;
        }
        if (const AnimState* s = controller->Find(t.to)) {
            Enter(*s, t.blend);
            return true;
        }
    }
    return false;
}

void Animator::Advance(float seconds) {
    if (!controller) return;
    if (current_.empty() && !Play(controller->defaultState)) return;
    // A trigger fired this frame wins over the time step, so Die shows at once.
    TryTransitions();
    const float dt = std::max(seconds, 0.0f) * speed;
    const AnimState* s = controller->Find(current_);
    const float time = time_ + dt;
    const bool ends = s && !s->loop && time >= s->length && !s->next.empty();
    // The next state cross-fades from the pose as it stood before this step.
    if (ends && stale_) Evaluate();
    // `stale_` is still false when a state ends, so Enter gets the pose from before this step.
    time_ = time;
    blendLeft_ = std::max(0.0f, blendLeft_ - dt);
    if (ends) {
        const std::string target = s->next == kPrevious ? previous_ : s->next;
        // With no previous state yet, kPrevious leads to the default state.
        const AnimState* next = controller->Find(target.empty() ? controller->defaultState : target);
        if (next) Enter(*next, s->nextBlend);
    }
    stale_ = true;
}

void Animator::Evaluate() const {
    stale_ = false;
    const AnimState* s = controller ? controller->Find(current_) : nullptr;
    if (!s) return;
    Pose target;
    PoseContext ctx;
    ctx.time = time_;
    ctx.floats = &floats_;
    const float length = std::max(s->length, 1e-3f);
    // Looping states count on past 1: length 2 at time 5 gives 2.5.
    ctx.normalized = s->loop ? time_ / length : std::min(time_ / length, 1.0f);
    if (s->pose) s->pose(ctx, target);
    if (blendLeft_ > 0.0f && blendTotal_ > 0.0f) {
        // Smoothstep easing: 0.15 left of 0.2 gives t = 0.25 and a weight of about 0.156.
        const float t = 1.0f - blendLeft_ / blendTotal_;
        pose_ = Pose::Blend(fromPose_, target, t * t * (3.0f - 2.0f * t));
    } else {
        pose_ = std::move(target);
    }
}

}  // namespace engine::anim
