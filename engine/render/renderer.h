#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/frame_damage.h"
#include "engine/render/frame_stats.h"
#include "engine/render/gl.h"
#include "engine/render/image_file.h"
#include "engine/render/lit_program.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/model_drawer.h"
#include "engine/render/pass_probe.h"
#include "engine/render/shader.h"
#include "engine/render/sky_mesh.h"
#include "engine/render/ui_renderer.h"
#include "engine/render/warm_up.h"
#include "engine/render/world_text_drawer.h"

namespace engine::scene {
class World;
}

namespace engine::render {

class Camera;
class StaticGeometry;
struct SkyLook;

// Draws the loaded scenes from the active camera into the current GL framebuffer:
// block models and plain boxes (instanced per texture), merged static geometry (nearest chunks
// first), the sky where they leave the far plane, then transparent surfaces, particles,
// billboards and world texts, then the overlay.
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

    // The 2D interface over the 3D view: `paintInterface` fills `interface` with the frame's
    // shapes before anything is drawn, so that what changed there counts in what is redrawn,
    // and the shapes are drawn last, with depth testing off. Its draws count in stats().
    UiRenderer* interface = nullptr;
    std::function<void(UiRenderer& ui, int width, int height)> paintInterface;

    // Redraws only the pixels that can differ from the frame drawn before, which the
    // framebuffer must still hold: a window shown by copying from its back buffer, never by
    // swapping it, or an offscreen one.
    bool partialRedraw = false;
    // The next frame is drawn whole: something else drew into the framebuffer (the warm-up).
    void RedrawAll() { damage_.RedrawAll(); }
    // The pixels the last Render drew: all of them without partialRedraw, none when nothing
    // on screen changed; all of them too while the view moves, and in the first frame it holds
    // still.
    const ScreenRect& redrawn() const { return redrawn_; }

    // Adds the draws that put every program of this renderer through every state it draws
    // in; `textureAssets` are the pictures the scenes will bring, each a kind of texture.
    void PlanWarmUp(WarmUp& warmUp, const std::vector<std::string>& textureAssets);
    // Every program it draws with.
    std::vector<GLuint> programs() const;

    // Draw only the sky's gradient and the overlay, whose programs the driver builds fastest:
    // a first frame that can show at once while the rest are still being compiled.
    bool gradientAndOverlayOnly = false;

    // Told where each pass of a frame begins, for a bench's counts; none in the game.
    PassProbe* probe = nullptr;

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
    // `behindWorld`: after the opaque geometry, only where it left the far plane.
    void DrawDome(const SkyLook& sky, const glm::vec3& eye, const glm::mat4& viewProjection,
                  bool behindWorld);
    // Sets the dome's program and state, `behindWorld` as for DrawDome.
    void UseDome(bool behindWorld, const glm::mat4& viewProjection);
    void DrawSkySprites(const glm::mat4& viewProjection);
    // `statics`: the world's course geometry, looked up once a frame.
    void DrawWorld(const std::vector<StaticGeometry*>& statics, const SkyLook& sky, const glm::vec3& eye,
                   const glm::mat4& viewProjection);
    void DrawOverlay();
    // Keeps the world from the pixels the interface's opaque windows will cover; `part`: only
    // the redrawn rectangle is drawn.
    void HideUnderInterface(bool part);
    void CollectSprites(scene::World& world, const std::vector<StaticGeometry*>& statics,
                        const glm::mat4& cameraWorld);
    // What the frame about to be drawn brings, against the last one: the pixels to redraw.
    ScreenRect WorkOutDamage(const std::vector<StaticGeometry*>& statics, const SkyLook& sky,
                             const glm::vec3& eye, const glm::mat4& viewProjection, glm::ivec2 size,
                             bool drawWorld);
    void UseLit(const LitProgram& program, const SkyLook& sky, const glm::mat4& viewProjection,
                const glm::vec3& eye);
    void BindTexture(const TexturePtr& texture);
    void SetBlend(BlendMode mode);
    void Mark(RenderPass pass) {
        if (probe) probe->Begin(pass);
    }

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
    FrameDamage damage_;
    std::uint64_t lastView_ = 0;  // a digest of the last frame's size, camera and world shown
    ScreenRect redrawn_;
};

}  // namespace engine::render
