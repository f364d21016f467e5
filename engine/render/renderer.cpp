/*
 * Turns a world into one frame on the GPU, and holds the camera maths that goes with it. Render
 * first gathers everything to be shown (models, sky sprites, particles, shadows, billboards,
 * texts, interface), then lets WorkOutDamage choose the rectangle that has to be redrawn, and only
 * then draws. DrawWorld goes from opaque models and course through the sky to see-through surfaces
 * and sprites, and DrawOverlay puts the interface on top. The draw steps share GL state such as
 * depth mask, culling and blend, so their order matters. InitSky must succeed before InitWorld,
 * and until the latter has run only the dome and the interface are drawn.
 */
#include "engine/render/renderer.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/core/clock.h"
#include "engine/render/billboard.h"
#include "engine/render/camera.h"
#include "engine/render/frustum.h"
#include "engine/render/model_renderer.h"
#include "engine/render/particles.h"
#include "engine/render/shader.h"
#include "engine/render/shaders.h"
#include "engine/render/sky.h"
#include "engine/render/static_geometry.h"
#include "engine/render/world_text_drawer.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace engine::render {

// Picks the active camera with the greatest depth. On a tie the one found first stays, and with no
// active camera the result is null, for which Render has a fixed view of its own.
const Camera* Camera::Viewing(const scene::World& world) {
    const Camera* camera = nullptr;
    for (const Camera* c : world.FindObjectsOfType<Camera>())
        if (c->isActiveAndEnabled() && (!camera || c->depth > camera->depth)) camera = c;
    return camera;
}

glm::mat4 Camera::View() const {
    return glm::inverse(transform().localToWorld());
}

// Keeps the horizontal view from shrinking on screens narrower than widestAspect by opening the
// vertical angle. With a field of view of 60 degrees and a widestAspect of 16:9, a square screen
// gets about 91.5 degrees, since tan(30) * 1.778 = 1.026 and 2 * atan(1.026) = 91.5. A
// widestAspect of zero or less turns this off.
float Camera::VerticalFieldOfView(float aspect) const {
    if (widestAspect <= 0.0f || aspect <= 0.0f || aspect >= widestAspect) return fieldOfView;
    const float halfWidth = std::tan(glm::radians(fieldOfView) * 0.5f) * widestAspect;
    return glm::degrees(2.0f * std::atan(halfWidth / aspect));
}

glm::mat4 Camera::Projection(float aspect) const {
    // The camera looks along +Z like every other object (left-handed, +X right, +Y up);
    // GL looks along -Z, so flip Z.
    return glm::perspective(glm::radians(VerticalFieldOfView(aspect)), aspect, nearPlane, farPlane) *
           glm::scale(glm::mat4(1.0f), glm::vec3(1.0f, 1.0f, -1.0f));
}

// Unprojects the pixel at the near and the far plane and joins the two points, so the ray starts
// on the near plane and not at the eye. Pixels count from the top left: in an 800 by 600 viewport
// (0, 0) becomes (-1, 1) and (400, 300) becomes (0, 0).
Ray Camera::ScreenPointToRay(glm::vec2 pixel, glm::vec2 viewport) const {
    const float aspect = viewport.y > 0 ? viewport.x / viewport.y : 1.0f;
    const glm::mat4 inv = glm::inverse(Projection(aspect) * View());
    const glm::vec2 ndc{2.0f * pixel.x / std::max(viewport.x, 1.0f) - 1.0f,
                        1.0f - 2.0f * pixel.y / std::max(viewport.y, 1.0f)};
    glm::vec4 n = inv * glm::vec4(ndc, -1.0f, 1.0f);
    glm::vec4 f = inv * glm::vec4(ndc, 1.0f, 1.0f);
    n /= n.w;
    f /= f.w;
    return Ray{glm::vec3(n), glm::normalize(glm::vec3(f - n))};
}

// The inverse of ScreenPointToRay's mapping, with y again running down. The third component is
// clip.w, the distance along the view direction: it is negative for a point behind the camera,
// whose x and y are mirrored and should not be used.
glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world, glm::vec2 viewport) const {
    const float aspect = viewport.y > 0 ? viewport.x / viewport.y : 1.0f;
    const glm::vec4 clip = Projection(aspect) * View() * glm::vec4(world, 1.0f);
    // Keeps the division finite for a point in the plane of the eye.
    const float w = std::abs(clip.w) > 1e-6f ? clip.w : 1e-6f;
    const glm::vec3 ndc = glm::vec3(clip) / w;
    return {(ndc.x * 0.5f + 0.5f) * viewport.x, (0.5f - ndc.y * 0.5f) * viewport.y, clip.w};
}

namespace {

// A white sheet of four soft shapes the particles pick from.
Image ParticleSheetImage() {
    constexpr int cell = 32;
    Image image;
    image.width = cell * 4;
    image.height = cell;
    // All channels start at 255 and only alpha is written below, so a sprite's colour comes from
    // its vertices alone.
    image.rgba.assign(static_cast<std::size_t>(image.width * image.height) * 4, 255);
    for (int shape = 0; shape < 4; ++shape)
        for (int y = 0; y < cell; ++y)
            for (int x = 0; x < cell; ++x) {
                // Texel centres mapped to -1..1 across the cell: x = 0 gives -0.969 and x = 31
                // gives 0.969.
                const float u = (static_cast<float>(x) + 0.5f) / cell * 2.0f - 1.0f;
                const float v = (static_cast<float>(y) + 0.5f) / cell * 2.0f - 1.0f;
                const float r = std::sqrt(u * u + v * v);
                float a = 0.0f;
                switch (shape) {
                    case 0:
                        a = std::pow(std::max(0.0f, 1.0f - r), 1.6f);
                        break;
                    case 1: {
                        // The product u * v is zero on both axes and grows quickly away from them,
                        // which leaves four thin arms. The next line adds a bright core.
                        const float arms = std::max(0.0f, 1.0f - std::abs(u * v) * 28.0f - r * 0.9f);
                        a = std::min(1.0f, arms * 1.4f + std::pow(std::max(0.0f, 1.0f - r * 2.2f), 2.0f));
                        break;
                    }
                    case 2:
                        // Leaves a clear border: texels 3 to 28 of the 32 are solid, so filtering
                        // does not pull in the neighbouring shape.
                        a = (std::abs(u) < 0.8f && std::abs(v) < 0.8f) ? 1.0f : 0.0f;
                        break;
                    default: {
                        // Five shallow lobes around the edge. The factor of 6 below makes the edge
                        // fade over about a sixth of the cell's half width.
                        const float wobble = 0.08f * std::sin(std::atan2(v, u) * 5.0f);
                        a = std::clamp((0.92f + wobble - r) * 6.0f, 0.0f, 1.0f);
                        break;
                    }
                }
                std::uint8_t* p =
                    &image.rgba[static_cast<std::size_t>(y * image.width + shape * cell + x) * 4];
                p[3] = static_cast<std::uint8_t>(std::clamp(a, 0.0f, 1.0f) * 255.0f);
            }
    return image;
}

// Gives left, bottom, right, top of the shape's cell, so the enum values must match the order in
// which ParticleSheetImage draws them. Star, with value 1, gives {0.25, 1, 0.5, 0}. The v values
// run from 1 to 0 because the image's first row is its top.
glm::vec4 SheetUv(ParticleShape shape) {
    const float i = static_cast<float>(static_cast<int>(shape));
    return {i / 4.0f, 1.0f, (i + 1.0f) / 4.0f, 0.0f};
}

// Appends one quad spanned by right and up, which are expected at unit length, as `half` holds
// half the width and height. The first pair of `uv` goes to the lower left corner and the second
// to the upper right.
void AddSprite(MeshData& data, const glm::vec3& centre, const glm::vec3& right, const glm::vec3& up,
               glm::vec2 half, const glm::vec4& uv, std::array<std::uint8_t, 4> color) {
    Vertex v;
    v.color = color;
    v.normal = glm::cross(right, up);
    Vertex a = v, b = v, c = v, d = v;
    a.position = centre - right * half.x - up * half.y;
    a.uv = {uv.x, uv.y};
    b.position = centre + right * half.x - up * half.y;
    b.uv = {uv.z, uv.y};
    c.position = centre + right * half.x + up * half.y;
    c.uv = {uv.z, uv.w};
    d.position = centre - right * half.x + up * half.y;
    d.uv = {uv.x, uv.w};
    data.AddQuad(a, b, c, d);
}

}  // namespace

Renderer::~Renderer() {
    if (!gl::Loaded()) return;
    // Dropped first, so that the batches' meshes are gone before the remaining GPU objects are
    // released.
    spriteBatches_.clear();
    // Scene objects may outlive the context (the engine is torn down after the window):
    // free their GPU objects now, while the context is current.
    Texture::ReleaseAllGpu();
    Mesh::ReleaseAllGpu();
    if (emptyVao_) gl::DeleteVertexArrays(1, &emptyVao_);
    skyDome_.Release();
    skySprites_.Release();
    for (GLuint p : {opaque_.id, seeThrough_.id, sprite_, dome_}) ReleaseProgram(p);
}

// The world's programs are built only if the sky's succeeded. The two halves can also be run
// apart, which gives a picture of sky and interface before the world's shaders are ready.
bool Renderer::Init(GlApi api, std::string* error) {
    return InitSky(api, error) && InitWorld(error);
}

bool Renderer::InitSky(GlApi api, std::string* error) {
    api_ = api;
    std::string message;
    dome_ = BuildProgram(api, shaders::kDome.vertex, shaders::kDome.fragment, &message);
    if (!dome_) {
        if (error) *error = "dome shader: " + message;
        return false;
    }
    domeViewProj_ = gl::GetUniformLocation(dome_, "uViewProj");
    gl::GenVertexArrays(1, &emptyVao_);
    particleSheet_ = Texture::FromImage(ParticleSheetImage(), "particles");
    particleSheet_->smooth = true;
    Image white;
    white.width = white.height = 1;
    white.rgba = {255, 255, 255, 255};
    white_ = Texture::FromImage(white, "white");
    return true;
}

// Does nothing once it has succeeded, so it may be called again. It uses api_, which InitSky sets.
bool Renderer::InitWorld(std::string* error) {
    if (worldReady_) return true;
    std::string message;
    auto build = [&](std::string_view name, std::string_view vertex, std::string_view fragment) {
        GLuint p = BuildProgram(api_, vertex, fragment, &message);
        if (!p && error) *error = std::string(name) + " shader: " + message;
        return p;
    };
    const std::string seeThrough =
        std::string(shaders::kSeeThroughDefine) + std::string(shaders::kLit.fragment);
    opaque_.id = build("lit", shaders::kLit.vertex, shaders::kLit.fragment);
    // Each program is built only if the one before it succeeded. A non-zero sprite_ therefore
    // means that all three exist, and `error` keeps the message of the first failure.
    seeThrough_.id = opaque_.id ? build("see-through lit", shaders::kLit.vertex, seeThrough) : 0;
    sprite_ = seeThrough_.id ? build("sprite", shaders::kSprite.vertex, shaders::kSprite.fragment) : 0;
    if (!sprite_) return false;
    if (!worldText_.Init(api_, &message)) {
        if (error) *error = "world text shader: " + message;
        return false;
    }
    if (!models_.Init(api_, error)) return false;
    auto loc = [](GLuint p, const char* n) { return gl::GetUniformLocation(p, n); };
    for (LitProgram* p : {&opaque_, &seeThrough_}) p->Locate();
    spViewProj_ = loc(sprite_, "uViewProj");
    spTex_ = loc(sprite_, "uTex");
    spAtFar_ = loc(sprite_, "uAtFarPlane");
    spFogColor_ = loc(sprite_, "uFogColor");
    spCameraPos_ = loc(sprite_, "uCameraPos");
    spFog_ = loc(sprite_, "uFog");
    worldReady_ = true;
    return true;
}

void Renderer::BindTexture(const TexturePtr& texture) {
    (texture ? texture : white_)->Bind();
}

// Also remembers the program in lit_, whose uniform locations DrawWorld needs for each bucket's
// tint and glow.
void Renderer::UseLit(const LitProgram& p, const SkyLook& sky, const glm::mat4& viewProjection,
                      const glm::vec3& eye) {
    lit_ = &p;
    p.Use(sky, viewProjection, eye);
}

// Finds or adds the batch for a texture and blend. Batches stay from frame to frame with their
// mesh, while Render empties their data. A later call may grow the vector, so the reference must
// not be kept across calls.
Renderer::Batch& Renderer::BatchFor(std::vector<Batch>& batches, const TexturePtr& texture, BlendMode blend) {
    for (Batch& b : batches)
        if (b.texture == texture && b.blend == blend) return b;
    Batch& b = batches.emplace_back();
    b.texture = texture;
    b.blend = blend;
    b.mesh = std::make_unique<Mesh>();
    return b;
}

void Renderer::SetBlend(BlendMode mode) {
    SetBlendMode(mode);
}

// NOTE: with the world drawn, the dome comes after its opaque geometry, at the far plane: the
// depth test keeps it to the pixels nothing else covers, so no pixel is shaded twice for the
// sky (a phone's GPU rejects the covered ones before shading; the software rasteriser skips the
// shader on blocks of them). Without the world it is the frame's clear, drawn with no test.
void Renderer::DrawDome(const SkyLook& sky, const glm::vec3& eye, const glm::mat4& viewProjection,
                        bool behindWorld) {
    // The dome's mesh depends on the look alone, not on the camera, so it is rebuilt and uploaded
    // only when the look no longer matches.
    const bool newDome = !skyMesh_.DomeMatches(sky);
    if (newDome) skyMesh_.BuildDome(sky);
    // Moves the dome along with the eye, so it stays centred on the camera wherever that goes.
    UseDome(behindWorld, viewProjection * glm::translate(glm::mat4(1.0f), eye));
    if (newDome || !skyDome_.uploaded()) skyDome_.Upload(skyMesh_.dome, false);
    skyDome_.Draw();
    ++stats_.drawCalls;
    stats_.triangles += skyMesh_.dome.triangleCount();
    // Undoes what UseDome changed in the depth state. Culling stays off, and DrawWorld turns it on
    // again after the sky.
    gl::Enable(GL_DEPTH_TEST);
    gl::DepthMask(GL_TRUE);
}

void Renderer::UseDome(bool behindWorld, const glm::mat4& viewProjection) {
    if (behindWorld) {
        // The dome lies at the far plane, where its depth equals the cleared value of 1, so a
        // strict GL_LESS would reject it everywhere.
        gl::DepthFunc(GL_LEQUAL);
        gl::DepthMask(GL_FALSE);
    } else {
        gl::Disable(GL_DEPTH_TEST);
    }
    gl::Disable(GL_CULL_FACE);
    SetBlend(BlendMode::Opaque);
    gl::UseProgram(dome_);
    gl::UniformMatrix4fv(domeViewProj_, 1, GL_FALSE, glm::value_ptr(viewProjection));
}

// The sun, moon, stars and clouds (built with the frame), after the opaque geometry at the far
// plane: the depth test skips the pixels a block covers.
void Renderer::DrawSkySprites(const glm::mat4& viewProjection) {
    gl::DepthMask(GL_FALSE);
    gl::Disable(GL_CULL_FACE);
    gl::UseProgram(sprite_);
    gl::UniformMatrix4fv(spViewProj_, 1, GL_FALSE, glm::value_ptr(viewProjection));
    gl::Uniform1i(spTex_, 0);
    gl::Uniform1f(spAtFar_, 1.0f);
    // Fog never reaches the sky.
    gl::Uniform2f(spFog_, 1e9f, 2e9f);
    SetBlend(BlendMode::Alpha);
    skySprites_.Upload(skyMesh_.sprites, true);
    particleSheet_->Bind();
    skySprites_.Draw();
    ++stats_.drawCalls;
    stats_.triangles += skyMesh_.sprites.triangleCount();
    // The flag has to go back to zero here, because DrawWorld draws its sprites with the same
    // program and does not set it.
    gl::Uniform1f(spAtFar_, 0.0f);
    SetBlend(BlendMode::Opaque);
    gl::DepthMask(GL_TRUE);
}

// Fills the sprite batches and the world texts for this frame. Particles and billboards face the
// camera through its right and up axes, while shadows lie flat on the ground. Render must have
// emptied the batches first, or last frame's sprites would be drawn again.
void Renderer::CollectSprites(scene::World& world, const std::vector<StaticGeometry*>& statics,
                              const glm::mat4& cameraWorld) {
    // The first two columns of the camera's matrix are its axes in world space. Normalising takes
    // out any scale on the camera object.
    const glm::vec3 right = glm::normalize(glm::vec3(cameraWorld[0]));
    const glm::vec3 up = glm::normalize(glm::vec3(cameraWorld[1]));
    for (ParticleEmitter* e : world.FindObjectsOfType<ParticleEmitter>()) {
        if (!e->isActiveAndEnabled() || e->particles().empty()) continue;
        const ParticleSettings& s = e->settings;
        // Sprites are drawn without writing depth and need their soft edges, so an opaque setting
        // is treated as alpha.
        Batch& batch = BatchFor(spriteBatches_, particleSheet_,
                                s.blend == BlendMode::Opaque ? BlendMode::Alpha : s.blend);
        const glm::vec4 uv = SheetUv(s.shape);
        for (const ParticleEmitter::Particle& p : e->particles()) {
            // Age as a fraction of life, from 0 to 1, which blends start into end values. The
            // floor on life avoids a division by zero.
            const float t = std::clamp(p.age / std::max(p.life, 1e-3f), 0.0f, 1.0f);
            glm::vec4 color = glm::mix(s.startColor, s.endColor, t);
            // The factor swings between 0.1 and 1, and spin shifts its phase so that particles of
            // the same age do not blink together.
            if (s.twinkle) color.a *= 0.55f + 0.45f * std::sin(p.age * 18.0f + p.spin * 3.0f);
            // Halved because the settings give the full width and AddSprite takes half of it.
            const float size = glm::mix(s.size.x, s.size.y, t) * 0.5f;
            AddSprite(batch.data, p.position, right, up, glm::vec2(size), uv, ToBytes(color));
        }
    }
    for (ModelRenderer* r : world.FindObjectsOfType<ModelRenderer>()) {
        if (!r->castShadow || !r->isActiveAndEnabled()) continue;
        // The search starts 0.1 above the object's position, so that feet resting exactly on a
        // block, or slightly inside it, still find its top. Of all the static geometry the highest
        // ground wins.
        const glm::vec3 feet = r->transform().position();
        std::optional<float> ground;
        for (const StaticGeometry* g : statics)
            if (auto h = g->GroundBelow(feet + glm::vec3(0, 0.1f, 0)); h && (!ground || *h > *ground))
                ground = h;
        if (!ground) continue;
        // Fades and shrinks with height above the ground.
        const float height = feet.y - *ground;
        // At 3 units above the ground the fade is 0.75: the shadow has 0.9 of its full radius and
        // an alpha of 0.315. From 12 units up there is none.
        const float fade = std::clamp(1.0f - height / 12.0f, 0.0f, 1.0f);
        if (fade <= 0.0f) continue;
        Batch& batch = BatchFor(spriteBatches_, particleSheet_, BlendMode::Alpha);
        const float radius = r->shadowRadius * r->transform().lossyScale().x * (0.6f + 0.4f * fade);
        // Lifted 0.02 above the ground, as a quad in the same plane as the block's top would
        // flicker against it.
        AddSprite(batch.data, {feet.x, *ground + 0.02f, feet.z}, {1, 0, 0}, {0, 0, 1},
                  glm::vec2(radius * 1.25f), SheetUv(ParticleShape::Puff),
                  ToBytes({0.06f, 0.05f, 0.12f, 0.42f * fade}));
    }
    for (Billboard* b : world.FindObjectsOfType<Billboard>()) {
        if (!b->isActiveAndEnabled()) continue;
        Batch& batch =
            BatchFor(spriteBatches_, b->texture, b->blend == BlendMode::Opaque ? BlendMode::Alpha : b->blend);
        const glm::vec3 scale = b->transform().lossyScale();
        AddSprite(batch.data, b->transform().position(), right, up, b->size * glm::vec2(scale) * 0.5f, b->uv,
                  ToBytes(b->color));
    }
    for (WorldText* text : world.FindObjectsOfType<WorldText>())
        if (text->isActiveAndEnabled()) worldText_.Add(*text, right, up);
}

namespace {
// The passes of a frame's damage, in drawing order; the sky's dome and the course are its fixed part.
enum DamagePass : std::size_t {
    kOpaqueModels,
    kSkySprites,
    kSeeThroughModels,
    kSprites,
    kWorldTexts,
    kInterface,
    kDamagePasses
};

// A field added to the look has to be added here too, or a change to it would leave old pixels
// standing in a partial redraw.
void AddSky(Digest& digest, const SkyLook& sky) {
    // Every field of the look, each of which changes some pixel of the frame.
    digest.Add(sky.zenith).Add(sky.horizon).Add(sky.ground).Add(sky.towardSun).Add(sky.sunColor);
    digest.Add(sky.sunSize).Add(sky.lightColor).Add(sky.ambientSky).Add(sky.ambientGround);
    digest.Add(sky.fogColor).Add(sky.fogStart).Add(sky.fogEnd).Add(sky.stars).Add(sky.embers).Add(sky.clouds);
}

// Covers what a material contributes to the picture. The texture enters by its serial and not by
// its contents, and a null material counts as a single zero.
void AddMaterial(Digest& digest, const Material* m) {
    if (!m) {
        digest.Add(std::uint64_t{0});
        return;
    }
    digest.Add(m->texture ? m->texture->serial() : 0).Add(m->color).Add(m->blend).Add(m->glow);
    digest.Add(m->uvOffset).Add(m->uvScale);
}
}  // namespace

// Returns the rectangle to redraw, which is empty if nothing changed. The sky and the course go
// into one digest as the frame's fixed part, while models, sprites, texts and the interface are
// added as separate items that can change one by one. Everything must already be gathered when
// this runs.
ScreenRect Renderer::WorkOutDamage(const std::vector<StaticGeometry*>& statics, const SkyLook& sky,
                                   const glm::vec3& eye, const glm::mat4& viewProjection, glm::ivec2 size,
                                   bool drawWorld) {
    // A view that moved redraws every pixel whatever else changed: the frame's items are not
    // gathered at all, and the frame after it, having none to go by, is drawn whole too. So a
    // camera in motion (play) costs nothing here, and one that holds still (a pause, a popup
    // over a still course, the menu) redraws only what changes from its second frame on.
    const std::uint64_t view = Digest().Add(size).Add(viewProjection).Add(eye).Add(drawWorld).value();
    if (view != lastView_) {
        lastView_ = view;
        damage_.RedrawAll();
        return {0, 0, size.x, size.y};
    }
    Digest fixed;
    // The table's generation belongs here because a new layout of the faces changes what the parts
    // show, even where their own records stay the same.
    fixed.Add(view).Add(models_.tableGeneration());
    AddSky(fixed, sky);
    for (const StaticGeometry* g : statics) {
        if (!g->isActiveAndEnabled()) continue;
        fixed.Add(g->revision());
        for (const MaterialPtr& m : g->materials) AddMaterial(fixed, m.get());
    }
    damage_.Begin(fixed.value(), size, kDamagePasses);
    if (drawWorld) {
        const std::uint32_t space = damage_.AddSpace(viewProjection);
        models_.AddDamage(damage_, kOpaqueModels, false, space);
        damage_.AddTriangles(kSkySprites, space, skyMesh_.sprites, particleSheet_->serial());
        models_.AddDamage(damage_, kSeeThroughModels, true, space);
        // Adds the batches in the order they are drawn, which is why Render sorts them before this
        // call.
        for (const Batch& b : spriteBatches_)
            damage_.AddTriangles(kSprites, space, b.data,
                                 Digest().Add(b.texture ? b.texture->serial() : 0).Add(b.blend).value());
        damage_.AddTriangles(kWorldTexts, space, worldText_.data(), 0);
    }
    // Added even without the world, since the interface is drawn over the bare dome too.
    if (interface) interface->AddDamage(damage_, kInterface);
    return damage_.Finish();
}

// Gathers, decides what to redraw and draws, in that order. On an early return stats_ is zero and
// the framebuffer is left untouched.
void Renderer::Render(scene::World& world, int width, int height) {
    stats_ = {};
    redrawn_ = {};
    if (width <= 0 || height <= 0) return;
    const Camera* camera = Camera::Viewing(world);
    const SkyPtr sky = SceneSky(world);

    const float aspect = static_cast<float>(width) / static_cast<float>(height);
    glm::mat4 view, projection, cameraWorld;
    if (camera) {
        view = camera->View();
        projection = camera->Projection(aspect);
        cameraWorld = camera->transform().localToWorld();
    } else {
        const glm::vec3 eye(6, 6, -10);
        // Same left-handed convention as a camera object: mirror X of GL's right-handed lookAt.
        view = glm::scale(glm::mat4(1.0f), glm::vec3(-1.0f, 1.0f, 1.0f)) *
               glm::lookAt(eye, glm::vec3(0), glm::vec3(0, 1, 0));
        projection = glm::perspective(glm::radians(60.0f), aspect, 0.1f, 500.0f);
        cameraWorld = glm::inverse(view);
    }
    const glm::vec3 eye = glm::vec3(cameraWorld[3]);
    const glm::mat4 viewProjection = projection * view;
    const double time = core::Clock::Exists() ? core::Clock::Get().Time() : 0.0;

    // Everything the frame will draw is gathered before any of it is, to know what changed.
    for (Batch& b : spriteBatches_) b.data.Clear();
    worldText_.Clear();
    // With no world to draw, the static list stays empty and nothing is collected, so the frame is
    // just the dome and the interface.
    const bool drawWorld = !gradientAndOverlayOnly && worldReady_;
    const std::vector<StaticGeometry*> statics =
        drawWorld ? world.FindObjectsOfType<StaticGeometry>() : std::vector<StaticGeometry*>{};
    if (drawWorld) {
        models_.Collect(world);
        skyMesh_.BuildSprites(*sky, eye, time,
                              [](int shape) { return SheetUv(static_cast<ParticleShape>(shape)); });
        CollectSprites(world, statics, cameraWorld);
        // Sprites do not write depth, so the order of the batches decides what covers what.
        // Additive ones go last, so that alpha sprites do not paint over their light. The stable
        // sort keeps the order within each kind, which also keeps the damage items comparable from
        // frame to frame.
        std::stable_sort(spriteBatches_.begin(), spriteBatches_.end(), [](const Batch& a, const Batch& b) {
            return a.blend == BlendMode::Alpha && b.blend == BlendMode::Additive;
        });
    }
    // Has to come before the damage is worked out and before HideUnderInterface asks for the
    // occluders, as both look at this frame's interface.
    if (interface && paintInterface) paintInterface(*interface, width, height);
    const ScreenRect whole{0, 0, width, height};
    if (partialRedraw) {
        redrawn_ = WorkOutDamage(statics, *sky, eye, viewProjection, {width, height}, drawWorld);
    } else {
        redrawn_ = whole;
        damage_.RedrawAll();  // should it be switched on, its first frame has nothing to go by
    }
    // Nothing changed: the framebuffer holds this frame already.
    if (redrawn_.empty()) return;
    const bool part = redrawn_ != whole;
    if (part) {
        // The scissor limits clears as well as draws, so pixels outside the rectangle keep last
        // frame's picture. It stays on until the overlay is drawn.
        gl::Enable(GL_SCISSOR_TEST);
        gl::Scissor(redrawn_.x0, redrawn_.y0, redrawn_.x1 - redrawn_.x0, redrawn_.y1 - redrawn_.y0);
    }
    gl::Viewport(0, 0, width, height);
    gl::Enable(GL_DEPTH_TEST);
    gl::DepthFunc(GL_LEQUAL);
    // A depth clear is ignored while depth writes are off, so this must come before it.
    gl::DepthMask(GL_TRUE);
    // The colour needs no clear: the dome covers every pixel the world leaves.
    gl::Clear(GL_DEPTH_BUFFER_BIT);
    if (probe) probe->BeginFrame(width, height);
    if (drawWorld && interface) HideUnderInterface(part);
    if (drawWorld) {
        DrawWorld(statics, *sky, eye, viewProjection);
    } else {
        Mark(RenderPass::Sky);
        DrawDome(*sky, eye, viewProjection, false);
    }
    DrawOverlay();
    if (probe) probe->EndFrame();
    if (part) gl::Disable(GL_SCISSOR_TEST);
}

// Where an opaque window of the interface will cover the world whole, the depth buffer starts
// at the near plane: the world's fragments there fail the depth test before they are shaded,
// and the window paints over whatever the framebuffer held.
void Renderer::HideUnderInterface(bool part) {
    // This entry point is not there in every context. Without it the frame looks the same and
    // merely shades pixels the interface then covers.
    if (!gl::ClearDepthf) return;
    const std::vector<ScreenRect> hidden = interface->Occluders();
    if (hidden.empty()) return;
    gl::Enable(GL_SCISSOR_TEST);
    gl::ClearDepthf(0.0f);
    for (ScreenRect r : hidden) {
        // Cuts each window to the part being redrawn: with a redraw from x = 100 to 200, a window
        // from 150 to 400 leaves 150 to 200. Outside that the scissor set by Render must hold, as
        // nothing would repaint there.
        if (part)
            r = {std::max(r.x0, redrawn_.x0), std::max(r.y0, redrawn_.y0), std::min(r.x1, redrawn_.x1),
                 std::min(r.y1, redrawn_.y1)};
        if (r.empty()) continue;
        gl::Scissor(r.x0, r.y0, r.x1 - r.x0, r.y1 - r.y0);
        gl::Clear(GL_DEPTH_BUFFER_BIT);
    }
    // Back to the far plane, the value the depth clear at the start of the next frame relies on.
    gl::ClearDepthf(1.0f);
    if (part) {
        // Puts back the scissor that Render set for the rest of the frame, or turns it off when
        // the whole frame is drawn.
        gl::Scissor(redrawn_.x0, redrawn_.y0, redrawn_.x1 - redrawn_.x0, redrawn_.y1 - redrawn_.y0);
    } else {
        gl::Disable(GL_SCISSOR_TEST);
    }
}

void Renderer::DrawWorld(const std::vector<StaticGeometry*>& statics, const SkyLook& sky,
                         const glm::vec3& eye, const glm::mat4& viewProjection) {
    // NOTE: faces are wound clockwise seen from outside in the left-handed world; the Z flip
    // of the projection mirrors that back to counter-clockwise on screen.
    gl::Enable(GL_CULL_FACE);
    gl::CullFace(GL_BACK);
    gl::FrontFace(GL_CCW);
    gl::ActiveTexture(GL_TEXTURE0);

    const Frustum frustum = Frustum::FromViewProjection(viewProjection);
    // Must run before drawStatics, which reads the visible runs. The last argument is the distance
    // at which the fog ends, held at least 0.001 beyond its start: a start and end of 40 give
    // 40.001.
    for (StaticGeometry* g : statics)
        if (g->isActiveAndEnabled())
            g->Cull(frustum, eye, sky.fogStart + std::max(sky.fogEnd - sky.fogStart, 0.001f));
    // Draws the visible runs of one kind, opaque or see-through. It sets tint and glow through
    // lit_, so the matching UseLit call has to come right before it.
    auto drawStatics = [&](bool transparent) {
        for (StaticGeometry* g : statics) {
            if (!g->isActiveAndEnabled()) continue;
            std::vector<StaticGeometry::GpuBucket>& buckets = g->GpuBuckets();
            for (const StaticChunks::Run& run : g->visibleRuns()) {
                if (run.bucket >= buckets.size()) continue;
                StaticGeometry::GpuBucket& bucket = buckets[run.bucket];
                const Material* m = bucket.material.get();
                // A bucket without a material counts as opaque, so `m` is never null where the
                // transparent branch below reads its blend.
                if ((m && m->transparent()) != transparent || !bucket.mesh) continue;
                BindTexture(m ? m->texture : nullptr);
                const glm::vec4 tint = m ? m->color : glm::vec4(1.0f);
                gl::Uniform4f(lit_->tint, tint.r, tint.g, tint.b, tint.a);
                gl::Uniform1f(lit_->glow, m ? m->glow : 0.0f);
                SetBlend(transparent ? (m->blend == BlendMode::Opaque ? BlendMode::Alpha : m->blend)
                                     : BlendMode::Opaque);
                bucket.mesh->DrawRange(run.first, run.count);
                ++stats_.drawCalls;
                stats_.triangles += run.count / 3;
            }
        }
    };
    // The characters and items first: they stand in front of the course far more often than
    // behind it. Then the course, its nearest chunks first.
    Mark(RenderPass::Characters);
    models_.Draw(false, sky, viewProjection, eye, white_, stats_);
    Mark(RenderPass::Course);
    // Comes after the models' draw, which uses programs of its own and leaves one of them bound.
    UseLit(opaque_, sky, viewProjection, eye);
    drawStatics(false);
    Mark(RenderPass::Sky);
    DrawDome(sky, eye, viewProjection, true);
    DrawSkySprites(viewProjection);
    // The dome and the sky sprites turned culling off.
    gl::Enable(GL_CULL_FACE);
    UseLit(seeThrough_, sky, viewProjection, eye);
    // See-through surfaces are still tested against the opaque depth but write none, so they do
    // not cut holes into what is drawn after them. This has to follow the sky, whose drawing ends
    // by turning depth writes on.
    gl::DepthMask(GL_FALSE);
    Mark(RenderPass::Transparent);
    drawStatics(true);
    Mark(RenderPass::Characters);
    models_.Draw(true, sky, viewProjection, eye, white_, stats_);
    Mark(RenderPass::Transparent);

    gl::Disable(GL_CULL_FACE);
    gl::UseProgram(sprite_);
    // The sky sprites used the same program with the fog pushed out of reach, so the real fog has
    // to be set again here.
    gl::UniformMatrix4fv(spViewProj_, 1, GL_FALSE, glm::value_ptr(viewProjection));
    gl::Uniform1i(spTex_, 0);
    SetUniform3(spFogColor_, sky.fogColor);
    SetUniform3(spCameraPos_, eye);
    gl::Uniform2f(spFog_, sky.fogStart, sky.fogEnd);
    for (Batch& b : spriteBatches_) {
        // Batches outlive the frame, so one whose texture is not in use now may be empty.
        if (b.data.empty()) continue;
        b.mesh->Upload(b.data, true);
        BindTexture(b.texture);
        SetBlend(b.blend);
        b.mesh->Draw();
        ++stats_.drawCalls;
        stats_.triangles += b.data.triangleCount();
    }
    worldText_.Draw(viewProjection, eye, sky, stats_);
    // Leaves depth writes on and blending off for whatever draws next.
    gl::DepthMask(GL_TRUE);
    gl::Disable(GL_BLEND);
    gl::BindVertexArray(0);
}

void Renderer::DrawOverlay() {
    if (!interface) return;
    Mark(RenderPass::Interface);
    // Windows must paint whatever the depth buffer holds, above all where HideUnderInterface set
    // it to the near plane.
    gl::Disable(GL_DEPTH_TEST);
    interface->Draw();
    // Read after Draw, so that the counts are those of this frame.
    stats_.drawCalls += static_cast<std::uint32_t>(interface->stats().drawCalls);
    stats_.triangles += static_cast<std::uint64_t>(interface->stats().triangles);
    gl::Enable(GL_DEPTH_TEST);
}

// Reads back the framebuffer as an image with its top row first. It waits for the GPU to finish,
// so it suits screenshots better than every frame.
Image Renderer::ReadPixels(int width, int height) const {
    Image image;
    image.width = width;
    image.height = height;
    image.rgba.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    gl::PixelStorei(GL_PACK_ALIGNMENT, 1);
    gl::ReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
    // GL rows start at the bottom.
    const std::size_t row = static_cast<std::size_t>(width) * 4;
    std::vector<std::uint8_t> tmp(row);
    // Swaps rows from the outside in. Of 5 rows, 0 and 4 then 1 and 3 change places, and the
    // middle one stays.
    for (int y = 0; y < height / 2; ++y) {
        std::uint8_t* a = image.rgba.data() + static_cast<std::size_t>(y) * row;
        std::uint8_t* b = image.rgba.data() + static_cast<std::size_t>(height - 1 - y) * row;
        std::copy(a, a + row, tmp.data());
        std::copy(b, b + row, a);
        std::copy(tmp.data(), tmp.data() + row, b);
    }
    // Blending leaves arbitrary alpha in the framebuffer, which would make the saved image partly
    // see-through.
    for (std::size_t i = 3; i < image.rgba.size(); i += 4) image.rgba[i] = 255;
    return image;
}

}  // namespace engine::render
