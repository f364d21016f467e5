#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/frame_stats.h"
#include "engine/render/gl.h"
#include "engine/render/image_file.h"
#include "engine/render/lit_program.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/model_drawer.h"
#include "engine/render/shader.h"
#include "engine/render/sky_mesh.h"
#include "engine/render/warm_up.h"
#include "engine/render/world_text_drawer.h"

namespace engine::scene {
class World;
}

namespace engine::render {

class Camera;
struct SkyLook;

// Draws the loaded scenes from the active camera into the current GL framebuffer:
// the sky, merged static geometry, block models and plain boxes (instanced per texture),
// then transparent surfaces, particles, billboards and world texts, then the overlay.
class Renderer {
  public:
    Renderer() = default;
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Needs a current GL context whose entry points were loaded (gl::Load).
    bool Init(GlApi api, std::string* error);
    // Init in two halves: what the sky's gradient needs, which a first frame can show while
    // the world's programs are still to be built (each takes milliseconds), then the rest.
    // Until the world's are built only the gradient and the overlay are drawn.
    bool InitSky(GlApi api, std::string* error);
    bool InitWorld(std::string* error);
    void Render(scene::World& world, int width, int height);
    // The framebuffer as drawn, rows from the top.
    Image ReadPixels(int width, int height) const;
    const FrameStats& stats() const { return stats_; }

    // Drawn last, over the 3D view, with depth testing off (the 2D interface). It may add
    // its draw calls and triangles to the frame's statistics.
    std::function<void(int width, int height, FrameStats& stats)> overlay;

    // Adds the draws that put every program of this renderer through every state it draws
    // in; `textureAssets` are the pictures the scenes will bring, each a kind of texture.
    void PlanWarmUp(WarmUp& warmUp, const std::vector<std::string>& textureAssets);
    // Every program it draws with.
    std::vector<GLuint> programs() const;

    // Draw only the sky's gradient and the overlay, whose programs the driver builds fastest:
    // a first frame that can show at once while the rest are still being compiled.
    bool gradientAndOverlayOnly = false;

    // The renderer's own particle sheet (glow, star, square, puff in a row).
    const TexturePtr& particleSheet() const { return particleSheet_; }

  private:
    struct Batch {
        TexturePtr texture;
        BlendMode blend = BlendMode::Opaque;
        MeshData data;
        std::unique_ptr<Mesh> mesh;
    };
    Batch& BatchFor(std::vector<Batch>& batches, const TexturePtr& texture, BlendMode blend);
    void DrawDome(const SkyLook& sky, const glm::vec3& eye, const glm::mat4& viewProjection);
    void DrawSkySprites(const SkyLook& sky, const glm::vec3& eye, const glm::mat4& viewProjection,
                        double time);
    void DrawOverlay(int width, int height);
    void CollectSprites(scene::World& world, const glm::mat4& cameraWorld);
    void UseLit(const LitProgram& program, const SkyLook& sky, const glm::mat4& viewProjection,
                const glm::vec3& eye);
    void BindTexture(const TexturePtr& texture);
    void SetBlend(BlendMode mode);

    LitProgram opaque_, seeThrough_;
    const LitProgram* lit_ = &opaque_;  // the one in use
    GLuint sprite_ = 0, dome_ = 0;
    GlApi api_ = GlApi::DesktopCore33;
    bool worldReady_ = false;
    GLint domeViewProj_ = -1;
    GLuint emptyVao_ = 0;
    TexturePtr white_;  // stands in for "no texture", so no shader branches on it
    SkyMesh skyMesh_;
    Mesh skyDome_, skySprites_;
    GLint spViewProj_ = -1, spTex_ = -1, spAtFar_ = -1, spFogColor_ = -1, spCameraPos_ = -1, spFog_ = -1;
    std::vector<Batch> spriteBatches_;
    ModelDrawer models_;
    TexturePtr particleSheet_;
    WorldTextDrawer worldText_;
    Mesh warmTriangle_;  // the warm-up's draw: one triangle in a corner of the frame
    FrameStats stats_;
};

}  // namespace engine::render
