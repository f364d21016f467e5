/*
 * Walks a model's parts once, front to back, and builds each world matrix from the parent's
 * finished one; the component method supplies the object's transform and the Animator's pose, if
 * there is one.
 */
#include "engine/render/model_renderer.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/anim/animator.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"

namespace engine::render {

void PosePartMatrices(const ModelDef& model, const anim::Pose* pose, const glm::mat4& rootMatrix,
                      std::vector<glm::mat4>& out) {
    out.clear();
    glm::mat4 root = rootMatrix;
    // A joint named "Root" moves the whole model, since it is folded in before any part.
    if (pose)
        if (const anim::JointPose* j = pose->Find("Root"))
            root = root * PartLocal(j->offset, j->euler, j->scale);
    out.reserve(model.parts.size());
    // Parts the pose leaves alone (every part of a model without an animator) stand at rest,
    // whose matrices are worked out once per model.
    const std::vector<glm::mat4>& rest = model.RestLocals();
    for (std::size_t i = 0; i < model.parts.size(); ++i) {
        const BoxPart& part = model.parts[i];
        const anim::JointPose* j = pose ? pose->Find(part.name) : nullptr;
        // Parents must precede children: an index not yet in `out` falls back to the root, like a
        // negative one.
        const glm::mat4& parent = part.parent >= 0 && static_cast<std::size_t>(part.parent) < out.size()
                                      ? out[static_cast<std::size_t>(part.parent)]
                                      : root;
        // A pose's offset and angles add to the part's pivot and rest angles, while its scale is
        // taken as is.
        out.push_back(parent *
                      (j ? PartLocal(part.pivot + j->offset, part.restEuler + j->euler, j->scale) : rest[i]));
    }
}

void ModelRenderer::PartMatrices(std::vector<glm::mat4>& out) const {
    out.clear();
    if (!model) return;
    const anim::Animator* animator = object().GetBehaviour<anim::Animator>();
    PosePartMatrices(*model, animator ? &animator->pose() : nullptr, transform().localToWorld(), out);
}

}  // namespace engine::render
