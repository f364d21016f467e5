/*
 * Measures a model's turned rest pose by running every part vertex through its pose matrix and
 * keeping the extremes. The result is recomputed only when the model pointer or euler differs from
 * the last call.
 */
#include "engine/ui/model_view.h"

#include <limits>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "engine/render/model_renderer.h"

namespace engine::ui {

const ModelView::Bounds& ModelView::RestBounds() const {
    if (boundsModel_ == model.get() && boundsEuler_ == euler) return bounds_;
    boundsModel_ = model.get();
    boundsEuler_ = euler;
    bounds_ = {};
    if (!model) return bounds_;
    std::vector<glm::mat4> parts;
    render::PosePartMatrices(*model, nullptr, glm::mat4_cast(glm::quat(glm::radians(euler))), parts);
    glm::vec3 lo(std::numeric_limits<float>::max()), hi(std::numeric_limits<float>::lowest());
    const auto& meshes = model->PartMeshes();
    for (std::size_t p = 0; p < meshes.size() && p < parts.size(); ++p)
        for (const render::Vertex& v : meshes[p].vertices) {
            const glm::vec3 w = glm::vec3(parts[p] * glm::vec4(v.position, 1.0f));
            lo = glm::min(lo, w);
            hi = glm::max(hi, w);
        }
    // With no vertices, lo stays above hi and the zero box set earlier remains, as it does without
    // a model.
    if (lo.x <= hi.x) bounds_ = {lo, hi};
    return bounds_;
}

}  // namespace engine::ui
