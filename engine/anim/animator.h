#pragma once
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "engine/anim/animator_controller.h"
#include "engine/anim/pose.h"
#include "engine/scene/behaviour.h"

namespace engine::anim {

// Plays a state machine on its object's block model: play a state by name, fire a trigger
// by name, set float and bool values the states and transitions read. Advances on scaled
// game time in Update; the model renderer on the same object reads pose(). The pose is worked
// out when it is read, not every frame: a creature nobody draws (headless, or out of view)
// costs only its clock, and the pose it shows is the one every frame's evaluation would give.
class Animator : public scene::Behaviour {
  public:
    ControllerPtr controller;
    float speed = 1.0f;

    void Awake() override;
    void Update() override;

    // Jumps to a state (cross-fading over `blend` seconds); false for an unknown name.
    bool Play(std::string_view state, float blend = 0.0f);
    // Sets a trigger; it stays set until a transition consumes it or ResetTrigger.
    void SetTrigger(std::string_view trigger);
    void ResetTrigger(std::string_view trigger);
    bool IsTriggerSet(std::string_view trigger) const { return triggers_.contains(trigger); }
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;

    // Advances by `seconds` of game time (Update calls it with the frame's scaled time).
    void Advance(float seconds);

    const std::string& currentState() const { return current_; }
    float stateTime() const { return time_; }
    bool inTransition() const { return blendLeft_ > 0.0f; }
    const Pose& pose() const {
        if (stale_) Evaluate();
        return pose_;
    }

  private:
    void Enter(const AnimState& state, float blend);
    void Evaluate() const;
    bool TryTransitions();

    std::string current_, previous_;
    float time_ = 0.0f;
    Pose fromPose_;  // frozen pose the cross-fade starts from
    float blendLeft_ = 0.0f, blendTotal_ = 0.0f;
    // The pose as of the last Enter or Advance, worked out on first read; whatever changes
    // what it depends on works out the pending one first.
    mutable Pose pose_;
    mutable bool stale_ = false;
    std::set<std::string, std::less<>> triggers_;
    std::map<std::string, float, std::less<>> floats_;
    std::map<std::string, bool, std::less<>> bools_;
};

}  // namespace engine::anim
