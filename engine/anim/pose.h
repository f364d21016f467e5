#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

namespace engine::anim {

// How one joint of a block model sits right now, relative to its rest pose: a turn about
// its pivot (Euler degrees, applied Z, X, Y like every transform), a shift and a scale.
struct JointPose {
    glm::vec3 euler{0.0f};
    glm::vec3 offset{0.0f};
    glm::vec3 scale{1.0f};
};

// The joints an animation moves, by part name. "Root" moves the whole model.
// Models hold a handful of joints, so a flat list beats a map.
class Pose {
  public:
    JointPose& operator[](std::string_view joint);
    const JointPose* Find(std::string_view joint) const;
    void Clear() { joints_.clear(); }
    bool empty() const { return joints_.empty(); }
    const std::vector<std::pair<std::string, JointPose>>& joints() const { return joints_; }

    // `from` at t = 0, `to` at t = 1; joints missing on one side count as rest.
    static Pose Blend(const Pose& from, const Pose& to, float t);

  private:
    std::vector<std::pair<std::string, JointPose>> joints_;
};

}  // namespace engine::anim
