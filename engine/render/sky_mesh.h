#pragma once
#include <functional>

#include <glm/glm.hpp>

#include "engine/render/mesh.h"
#include "engine/render/sky.h"

namespace engine::render {

// The sky as geometry around the camera: a dome coloured per vertex (horizon to zenith,
// a broad glow around the sun) and flat quads for the sun, clouds, stars and embers.
// NOTE: a per-pixel sky shader cost more than the whole course on the software renderer;
// vertex colours give the same look almost for free.
struct SkyMesh {
    MeshData dome;     // untextured
    MeshData sprites;  // textured from the particle sheet

    // `sheetUv(shape)` gives the rectangle of a ParticleShape in the particle sheet.
    void Build(const SkyLook& sky, const glm::vec3& eye, double time, const std::function<glm::vec4(int)>& sheetUv);
};

}  // namespace engine::render
