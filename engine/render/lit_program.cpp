/*
 * Sends the lit shaders the values they share in a frame and switches blending. Locate must run
 * before Use, which writes through the stored locations. Use does not send tint and glow, so the
 * drawing code sets those after it.
 */
#include "engine/render/lit_program.h"

#include <glm/gtc/type_ptr.hpp>

#include "engine/render/shader.h"
#include "engine/render/sky.h"

namespace engine::render {

void LitProgram::Locate() {
    // A name the program lacks gives -1, which GL ignores when a uniform is set.
    auto loc = [this](const char* n) { return gl::GetUniformLocation(id, n); };
    viewProj = loc("uViewProj");
    tex = loc("uTex");
    tint = loc("uTint");
    glow = loc("uGlow");
    towardSun = loc("uTowardSun");
    lightColor = loc("uLightColor");
    ambientSky = loc("uAmbientSky");
    ambientGround = loc("uAmbientGround");
    fogColor = loc("uFogColor");
    cameraPos = loc("uCameraPos");
    fog = loc("uFog");
}

void LitProgram::Use(const SkyLook& sky, const glm::mat4& viewProjection, const glm::vec3& eye) const {
    // Uniform calls act on the current program, so this comes first.
    gl::UseProgram(id);
    gl::UniformMatrix4fv(viewProj, 1, GL_FALSE, glm::value_ptr(viewProjection));
    gl::Uniform1i(tex, 0);
    SetUniform3(towardSun, glm::normalize(sky.towardSun));
    SetUniform3(lightColor, sky.lightColor);
    SetUniform3(ambientSky, sky.ambientSky);
    SetUniform3(ambientGround, sky.ambientGround);
    SetUniform3(fogColor, sky.fogColor);
    SetUniform3(cameraPos, eye);
    gl::Uniform2f(fog, sky.fogStart, sky.fogEnd);
}

void SetBlendMode(BlendMode mode) {
    if (mode == BlendMode::Opaque) {
        gl::Disable(GL_BLEND);
        return;
    }
    gl::Enable(GL_BLEND);
    // A source of 0.8 at alpha 0.5 over 0.4 gives 0.8 when additive and 0.6 otherwise.
    if (mode == BlendMode::Additive)
        gl::BlendFunc(GL_SRC_ALPHA, GL_ONE);
    else
        gl::BlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}

}  // namespace engine::render
