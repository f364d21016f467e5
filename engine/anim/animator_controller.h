#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/pose.h"

namespace engine::anim {

// What a pose function may read: how long its state has played and the animator's values.
struct PoseContext {
    float time = 0.0f;        // seconds since the state began
    float normalized = 0.0f;  // time / length, capped at 1 for states that do not loop
    const std::map<std::string, float, std::less<>>* floats = nullptr;
    float Float(std::string_view name, float fallback = 0.0f) const;
};

// A procedural animation: writes the joints it moves for the moment given.
using PoseFunction = std::function<void(const PoseContext&, Pose&)>;

// One state of the machine.
struct AnimState {
    std::string name;
    PoseFunction pose;
    float length = 1.0f;  // seconds of one cycle
    bool loop = true;
    // Where a state that does not loop goes when it ends: a state name, kPrevious for the
    // state it interrupted, or empty to hold its last pose (Die).
    std::string next;
    float nextBlend = 0.15f;
};

inline constexpr std::string_view kPrevious = "@previous";

// A change of state when a trigger fires (and is consumed) or a bool value holds.
// `from` empty means any state; states listed in `except` never take it.
struct AnimTransition {
    std::string from;
    std::string to;
    std::string trigger;   // fire this trigger to take the transition
    std::string whenBool;  // or: take it while this bool equals `boolValue`
    bool boolValue = true;
    float blend = 0.15f;  // cross-fade, seconds
    std::vector<std::string> except;
};

// The shared definition of a state machine; each Animator plays its own copy of the state.
class AnimatorController {
  public:
    std::string defaultState;
    std::vector<AnimState> states;
    std::vector<AnimTransition> transitions;

    const AnimState* Find(std::string_view name) const;
};

using ControllerPtr = std::shared_ptr<const AnimatorController>;

}  // namespace engine::anim
