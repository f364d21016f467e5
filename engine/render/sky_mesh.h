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

    // The dome around the origin, drawn moved to the eye: it changes only with the look, so
    // the renderer builds and uploads it once per sky.
    void BuildDome(const SkyLook& sky);
    // Whether the dome built last is the one for `sky`.
    bool DomeMatches(const SkyLook& sky) const;
    // `sheetUv(shape)` gives the rectangle of a ParticleShape in the particle sheet.
    void BuildSprites(const SkyLook& sky, const glm::vec3& eye, double time,
                      const std::function<glm::vec4(int)>& sheetUv);

  private:
    struct DomeKey {
        glm::vec3 zenith, horizon, ground, towardSun, sunColor;
        friend bool operator==(const DomeKey&, const DomeKey&) = default;
    };
    static DomeKey KeyOf(const SkyLook& sky) {
        return {sky.zenith, sky.horizon, sky.ground, sky.towardSun, sky.sunColor};
    }
    bool built_ = false;
    DomeKey key_{};
};

}  // namespace engine::render
