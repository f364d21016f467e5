#pragma once
#include <array>

#include <glm/glm.hpp>

namespace engine::render {

// An axis-aligned box in world units.
struct Aabb {
    glm::vec3 min{0.0f};
    glm::vec3 max{0.0f};

    void Include(const Aabb& other) {
        min = glm::min(min, other.min);
        max = glm::max(max, other.max);
    }
    // How far `point` is from the nearest point of the box (0 inside it).
    float DistanceTo(const glm::vec3& point) const {
        return glm::length(glm::max(glm::max(min - point, point - max), glm::vec3(0.0f)));
    }
};

// The space a camera sees: six planes taken from its view-projection matrix (GL clip space,
// -w..w on every axis), so it always matches what the rasteriser keeps.
class Frustum {
  public:
    static Frustum FromViewProjection(const glm::mat4& viewProjection);
    // False only for a box wholly outside one of the planes. A box off a corner of the
    // frustum may still pass: it costs a draw, never a missing block.
    bool Intersects(const Aabb& box) const;

  private:
    // (normal, offset), pointing inwards: a point p is inside when dot(normal, p) + offset >= 0.
    std::array<glm::vec4, 6> planes_{};
};

}  // namespace engine::render
