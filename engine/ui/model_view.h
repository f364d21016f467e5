#pragma once
#include <glm/glm.hpp>

#include "engine/render/material.h"
#include "engine/render/model.h"
#include "engine/scene/behaviour.h"

namespace engine::ui {

// A block model standing in an interface rectangle (shop previews), posed by the Animator on
// the same object when there is one. The model's rest pose, turned by `euler`, is fitted into
// the rectangle and stands on its bottom edge; lighting is a fixed soft key light. Screen
// canvases only. Views under a ModelBatch are drawn together with it; a view without one
// costs a draw call of its own.
class ModelView : public scene::Behaviour {
  public:
    render::ModelPtr model;
    render::MaterialPtr material;         // the texture and its atlas cell; null: untextured
    glm::vec3 euler{0.0f, 180.0f, 0.0f};  // degrees; 180 faces the viewer
    glm::vec4 tint{1.0f};
    float fill = 0.92f;  // of the rectangle the rest pose takes up

    // The rest pose's box, turned by `euler`, in model units; cached per model and turn.
    struct Bounds {
        glm::vec3 min{0.0f}, max{0.0f};
    };
    const Bounds& RestBounds() const;

  private:
    mutable Bounds bounds_;
    mutable const render::ModelDef* boundsModel_ = nullptr;
    mutable glm::vec3 boundsEuler_{0.0f};
};

// Draws every model view in its subtree in one go, after the rest of the subtree: one draw
// call per texture however many views there are. Whatever the subtree draws over a view's
// rectangle is drawn under the model.
class ModelBatch : public scene::Behaviour {};

}  // namespace engine::ui
