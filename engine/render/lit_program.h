#pragma once
#include <glm/glm.hpp>

#include "engine/render/gl.h"
#include "engine/render/material.h"

namespace engine::render {

struct SkyLook;

// A built lit program (blocks, models) and where its shared uniforms live.
struct LitProgram {
    GLuint id = 0;
    GLint viewProj = -1, tex = -1, tint = -1, glow = -1, towardSun = -1, lightColor = -1, ambientSky = -1,
          ambientGround = -1, fogColor = -1, cameraPos = -1, fog = -1;

    // Looks the uniforms up once `id` is linked.
    void Locate();
    // Binds the program with the frame's light, fog and view; the texture sits on unit 0.
    void Use(const SkyLook& sky, const glm::mat4& viewProjection, const glm::vec3& eye) const;
};

// Turns blending on for see-through modes (alpha or additive), off for opaque.
void SetBlendMode(BlendMode mode);

}  // namespace engine::render
