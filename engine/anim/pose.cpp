/*
 * Stores joint poses in a flat list searched by name, and blends two such lists over the union of
 * their joints.
 */
#include "engine/anim/pose.h"

namespace engine::anim {

// Adds a missing joint at rest. The reference holds only until another joint is added, which may
// move the list.
JointPose& Pose::operator[](std::string_view joint) {
    for (auto& [name, pose] : joints_)
        if (name == joint) return pose;
    joints_.emplace_back(std::string(joint), JointPose{});
    return joints_.back().second;
}

const JointPose* Pose::Find(std::string_view joint) const {
    for (const auto& [name, pose] : joints_)
        if (name == joint) return &pose;
    return nullptr;
}

Pose Pose::Blend(const Pose& from, const Pose& to, float t) {
    static const JointPose kRest{};
    Pose out;
    auto mix = [t](const JointPose& a, const JointPose& b) {
        return JointPose{glm::mix(a.euler, b.euler, t), glm::mix(a.offset, b.offset, t),
                         glm::mix(a.scale, b.scale, t)};
    };
    for (const auto& [name, a] : from.joints_) {
        const JointPose* b = to.Find(name);
        // A joint absent from `to` fades to rest: a 40 degree turn at t = 0.25 becomes 30.
        out[name] = mix(a, b ? *b : kRest);
    }
    for (const auto& [name, b] : to.joints_)
        if (!from.Find(name)) out[name] = mix(kRest, b);
    return out;
}

}  // namespace engine::anim
