/*
 * Turns a box model's parts into triangles, matrices and texture rectangles. Meshes stay in each
 * part's pivot space while the pivot and rest turn go into the matrices, so a part can turn
 * without a new mesh. Both are cached on first use and rebuilt only when the number of parts
 * differs, so an edit that keeps the count goes unnoticed.
 */
#include "engine/render/model.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine::render {

int ModelDef::Find(std::string_view part) const {
    // With duplicate names the first part wins.
    for (std::size_t i = 0; i < parts.size(); ++i)
        if (parts[i].name == part) return static_cast<int>(i);
    return -1;
}

const std::vector<MeshData>& ModelDef::PartMeshes() const {
    if (meshes_.size() != parts.size()) {
        meshes_.assign(parts.size(), MeshData{});
        for (std::size_t i = 0; i < parts.size(); ++i) {
            const BoxPart& p = parts[i];
            // Cut rather than rounded as in ToBytes: 0.5 gives 127, the same as GlowByte in the
            // model drawer.
            const auto glow = static_cast<std::uint8_t>(glm::clamp(p.glow, 0.0f, 1.0f) * 255.0f);
            for (int f = 0; f < kBoxFaces; ++f)
                AppendBoxFace(meshes_[i], p.min, p.max, f, p.faceUv[static_cast<std::size_t>(f)],
                              ToBytes(p.color * p.faceColor[static_cast<std::size_t>(f)]), glow);
        }
    }
    return meshes_;
}

glm::mat4 PartLocal(const glm::vec3& position, const glm::vec3& euler, const glm::vec3& scale) {
    // Applied right to left: scale, then turn about x, y and z in that order, then move, so the
    // position is neither scaled nor turned.
    return glm::translate(glm::mat4(1.0f), position) * glm::mat4_cast(glm::quat(glm::radians(euler))) *
           glm::scale(glm::mat4(1.0f), scale);
}

const std::vector<glm::mat4>& ModelDef::RestLocals() const {
    if (restLocals_.size() != parts.size()) {
        restLocals_.clear();
        for (const BoxPart& p : parts)
            restLocals_.push_back(PartLocal(p.pivot, p.restEuler, glm::vec3(1.0f)));
    }
    return restLocals_;
}

std::size_t ModelDef::triangleCount() const {
    return parts.size() * 12;
}

glm::vec4 PixelRect(float x, float y, float w, float h, glm::vec2 texSize) {
    // 8 x 8 pixels at (8, 8) of a 64 x 64 image give (0.125, 0.25, 0.25, 0.125).
    return {x / texSize.x, (y + h) / texSize.y, (x + w) / texSize.x, y / texSize.y};
}

std::array<glm::vec4, kBoxFaces> UnwrapBox(float x, float y, float w, float h, float d, glm::vec2 s) {
    std::array<glm::vec4, kBoxFaces> uv{};
    // With w 8, h 12 and d 4 at (0, 0) the cross covers 24 x 16 texels: the top starts at (4, 0),
    // the front at (4, 4) and the back at (16, 4).
    uv[static_cast<int>(BoxFace::PosY)] = PixelRect(x + d, y, w, d, s);
    uv[static_cast<int>(BoxFace::NegY)] = PixelRect(x + d + w, y, w, d, s);
    uv[static_cast<int>(BoxFace::NegX)] = PixelRect(x, y + d, d, h, s);
    uv[static_cast<int>(BoxFace::PosZ)] = PixelRect(x + d, y + d, w, h, s);
    uv[static_cast<int>(BoxFace::PosX)] = PixelRect(x + d + w, y + d, d, h, s);
    uv[static_cast<int>(BoxFace::NegZ)] = PixelRect(x + d + w + d, y + d, w, h, s);
    return uv;
}

}  // namespace engine::render
