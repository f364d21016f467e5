#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/material.h"
#include "engine/render/model.h"
#include "engine/scene/behaviour.h"

namespace engine::anim {
class Pose;
}

namespace engine::render {

// World matrix of every part of `model` (in part order) posed by `pose` (null: the rest
// pose), under the root matrix `root`.
void PosePartMatrices(const ModelDef& model, const anim::Pose* pose, const glm::mat4& root,
                      std::vector<glm::mat4>& out);

// Draws a block model on its object, posed by the Animator on the same object if any.
// Renderers that share a texture are merged into one draw call each frame.
class ModelRenderer : public scene::Behaviour {
  public:
    ModelPtr model;
    MaterialPtr material;
    glm::vec4 tint{1.0f};
    // A soft round shadow on the blocks below, so players can judge where a jump lands.
    bool castShadow = false;
    float shadowRadius = 0.45f;

    // World matrix of every part this frame (pose applied), in part order.
    void PartMatrices(std::vector<glm::mat4>& out) const;
};

}  // namespace engine::render
