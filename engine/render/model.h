#pragma once
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/mesh.h"

namespace engine::render {

// One box of a block model. It turns about its pivot, which sits at `pivot` in its parent's
// space (the model's space for a root part); the box spans [min, max] around the pivot.
struct BoxPart {
    std::string name;
    int parent = -1;
    glm::vec3 pivot{0.0f};
    glm::vec3 min{-0.5f};
    glm::vec3 max{0.5f};
    glm::vec3 restEuler{0.0f};  // degrees
    // Per face (BoxFace order), the picture's rectangle (u0, v0, u1, v1) in the model's
    // texture cell, 0..1; a material places the cell inside its atlas.
    std::array<glm::vec4, kBoxFaces> faceUv{};
    glm::vec4 color{1.0f};
    // Per face (BoxFace order), a multiplier on `color`: faces with painted pictures (a
    // pet's face) set it to show the picture untinted.
    std::array<glm::vec4, kBoxFaces> faceColor{glm::vec4(1.0f), glm::vec4(1.0f), glm::vec4(1.0f),
                                               glm::vec4(1.0f), glm::vec4(1.0f), glm::vec4(1.0f)};
    float glow = 0.0f;
};

// A model made of boxes in a parent hierarchy, so limbs can turn; a parent comes before its
// children in `parts`. Immutable once built;
// many renderers share one.
class ModelDef {
  public:
    std::string name;
    std::vector<BoxPart> parts;

    int Find(std::string_view part) const;
    // The box of each part in its pivot's space, built on first use.
    const std::vector<MeshData>& PartMeshes() const;
    // Each part's matrix in its parent's space at rest (pivot and rest turn), built on first use.
    const std::vector<glm::mat4>& RestLocals() const;
    std::size_t triangleCount() const;

  private:
    mutable std::vector<MeshData> meshes_;
    mutable std::vector<glm::mat4> restLocals_;
};

using ModelPtr = std::shared_ptr<const ModelDef>;

// A part's matrix in its parent's space: at `position`, turned by `euler` (degrees), scaled.
glm::mat4 PartLocal(const glm::vec3& position, const glm::vec3& euler, const glm::vec3& scale);

// The texture rectangle (u0, v0, u1, v1) of the pixels [x, x+w) x [y, y+h) of an image of
// `texSize`, with v0 at the picture's bottom row (images are stored top row first).
glm::vec4 PixelRect(float x, float y, float w, float h, glm::vec2 texSize);

// Face rectangles for a box of w x h x d texels unwrapped as a cross at (x, y): top and
// bottom above, then the -X, front (+Z), +X and back (-Z) sides in a row.
std::array<glm::vec4, kBoxFaces> UnwrapBox(float x, float y, float w, float h, float d, glm::vec2 texSize);

}  // namespace engine::render
