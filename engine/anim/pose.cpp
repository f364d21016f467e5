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
    // Poses of one animation list their joints in the same order: each side's joint is looked
    // for at the same place first. A pose holds each joint once, so every joint is new to `out`.
    auto at = [](const Pose& pose, std::size_t i, const std::string& name) {
        const auto& joints = pose.joints_;
        return i < joints.size() && joints[i].first == name ? &joints[i].second : pose.Find(name);
    };
    out.joints_.reserve(from.joints_.size() + to.joints_.size());
    for (std::size_t i = 0; i < from.joints_.size(); ++i) {
        const auto& [name, a] = from.joints_[i];
        const JointPose* b = at(to, i, name);
        out.joints_.emplace_back(name, mix(a, b ? *b : kRest));
    }
    for (std::size_t i = 0; i < to.joints_.size(); ++i) {
        const auto& [name, b] = to.joints_[i];
        if (!at(from, i, name)) out.joints_.emplace_back(name, mix(kRest, b));
    }
    return out;
}

}  // namespace engine::anim
