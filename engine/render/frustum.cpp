#include "engine/render/frustum.h"

namespace engine::render {

Frustum Frustum::FromViewProjection(const glm::mat4& m) {
    // A clip-space point is kept when -w <= x, y, z <= w; each bound is a plane in world
    // space made of the matrix's rows (glm indexes columns first).
    auto row = [&](int i) { return glm::vec4(m[0][i], m[1][i], m[2][i], m[3][i]); };
    const glm::vec4 x = row(0), y = row(1), z = row(2), w = row(3);
    Frustum f;
    f.planes_ = {w + x, w - x, w + y, w - y, w + z, w - z};
    for (glm::vec4& p : f.planes_) {
        const float length = glm::length(glm::vec3(p));
        if (length > 0.0f) p /= length;
    }
    return f;
}

bool Frustum::Intersects(const Aabb& box) const {
    for (const glm::vec4& p : planes_) {
        // The box's corner furthest along the plane's normal: if even that one is outside,
        // every corner is.
        const glm::vec3 far{p.x >= 0.0f ? box.max.x : box.min.x, p.y >= 0.0f ? box.max.y : box.min.y,
                            p.z >= 0.0f ? box.max.z : box.min.z};
        if (p.x * far.x + p.y * far.y + p.z * far.z + p.w < 0.0f) return false;
    }
    return true;
}

}  // namespace engine::render
