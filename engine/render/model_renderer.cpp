#include "engine/render/model_renderer.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/anim/animator.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"

namespace engine::render {

namespace {
glm::mat4 Local(const glm::vec3& position, const glm::vec3& euler, const glm::vec3& scale) {
    return glm::translate(glm::mat4(1.0f), position) * glm::mat4_cast(glm::quat(glm::radians(euler))) *
           glm::scale(glm::mat4(1.0f), scale);
}
}  // namespace

void PosePartMatrices(const ModelDef& model, const anim::Pose* pose, const glm::mat4& rootMatrix,
                      std::vector<glm::mat4>& out) {
    out.clear();
    glm::mat4 root = rootMatrix;
    if (pose)
        if (const anim::JointPose* j = pose->Find("Root")) root = root * Local(j->offset, j->euler, j->scale);
    out.reserve(model.parts.size());
    for (const BoxPart& part : model.parts) {
        glm::vec3 offset(0.0f), euler = part.restEuler, scale(1.0f);
        if (pose)
            if (const anim::JointPose* j = pose->Find(part.name)) {
                offset = j->offset;
                euler += j->euler;
                scale = j->scale;
            }
        const glm::mat4& parent = part.parent >= 0 && static_cast<std::size_t>(part.parent) < out.size()
                                      ? out[static_cast<std::size_t>(part.parent)]
                                      : root;
        out.push_back(parent * Local(part.pivot + offset, euler, scale));
    }
}

void ModelRenderer::PartMatrices(std::vector<glm::mat4>& out) const {
    out.clear();
    if (!model) return;
    const anim::Animator* animator = object().GetBehaviour<anim::Animator>();
    PosePartMatrices(*model, animator ? &animator->pose() : nullptr, transform().localToWorld(), out);
}

}  // namespace engine::render
