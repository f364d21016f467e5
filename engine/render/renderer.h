#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/frame_stats.h"
#include "engine/render/gl.h"
#include "engine/render/image_file.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/shader.h"

namespace engine::scene {
class World;
}

namespace engine::render {

class Camera;
struct SkyLook;

// Draws the loaded scenes from the active camera into the current GL framebuffer:
// the sky, merged static geometry, block models (batched per texture), old-style boxes,
// then transparent surfaces, particles, billboards and world texts, then the overlay.
class Renderer {
public:
    Renderer() = default;
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Needs a current GL context whose entry points were loaded (gl::Load).
    bool Init(GlApi api, std::string* error);
    void Render(scene::World& world, int width, int height);
    // The framebuffer as drawn, rows from the top.
    Image ReadPixels(int width, int height) const;
    const FrameStats& stats() const { return stats_; }

    // Drawn last, over the 3D view, with depth testing off (the 2D interface). It may add
    // its draw calls and triangles to the frame's statistics.
    std::function<void(int width, int height, FrameStats& stats)> overlay;

    // The renderer's own particle sheet (glow, star, square, puff in a row).
    const TexturePtr& particleSheet() const { return particleSheet_; }

private:
    struct Batch {
        TexturePtr texture;
        BlendMode blend = BlendMode::Opaque;
        MeshData data;
        std::unique_ptr<Mesh> mesh;
    };
    struct LitUniforms {
        GLint viewProj, tex, useTex, tint, glow, alphaCut, towardSun, lightColor, ambientSky, ambientGround, fogColor,
            cameraPos, fog;
    };

    Batch& BatchFor(std::vector<Batch>& batches, const TexturePtr& texture, BlendMode blend);
    void DrawSky(const SkyLook& sky, const glm::mat4& cameraWorld, glm::vec2 tanHalf, double time);
    void CollectModels(scene::World& world);
    void CollectSprites(scene::World& world, const glm::mat4& cameraWorld);
    void DrawLitBatches(std::vector<Batch>& batches, bool transparent);
    void SetBlend(BlendMode mode);

    GLuint lit_ = 0, sky_ = 0, sprite_ = 0;
    GLuint emptyVao_ = 0;
    LitUniforms u_{};
    GLint skyBasis_ = -1, skyTanHalf_ = -1, skyZenith_ = -1, skyHorizon_ = -1, skyGround_ = -1, skyTowardSun_ = -1,
          skySunColor_ = -1, skySunSize_ = -1, skyLooks_ = -1, skyTime_ = -1;
    GLint spViewProj_ = -1, spTex_ = -1, spUseTex_ = -1, spFogColor_ = -1, spCameraPos_ = -1, spFog_ = -1;
    std::vector<Batch> litBatches_;
    std::vector<Batch> spriteBatches_;
    std::vector<glm::mat4> partMatrices_;
    TexturePtr particleSheet_;
    FrameStats stats_;
};

}  // namespace engine::render
