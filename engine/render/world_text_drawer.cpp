/*
 * Turns world texts into camera-facing quads and draws them together. Between one Clear and the
 * next, Add lays each text out into the shared mesh data, and Draw uploads that data and issues
 * one call with the view, fog and font uniforms set. Init has to succeed first, since both draw
 * methods return early without a program.
 */
#include "engine/render/world_text_drawer.h"

#include <glm/gtc/type_ptr.hpp>

#include "engine/render/billboard.h"
#include "engine/render/font.h"
#include "engine/render/shader.h"
#include "engine/render/shaders.h"
#include "engine/render/sky.h"
#include "engine/scene/object.h"

namespace engine::render {

void AppendWorldText(MeshData& data, const Font& font, const WorldText& text, const glm::vec3& right,
                     const glm::vec3& up) {
    if (!font.loaded() || text.text.empty()) return;
    const float line = font.lineHeight();
    // With a height of 2, a scale of 1 and a line of 40 base pixels, k is 0.05, so a glyph 20
    // pixels wide spans 1 world unit.
    const float k = text.height * text.transform().lossyScale().x / line;  // world units per base pixel
    const glm::vec3 centre = text.transform().position();
    const glm::vec3 normal = glm::cross(right, up);
    Vertex v;
    v.color = ToBytes(text.color);
    v.extra = ToBytes(text.outlineColor);
    v.normal = normal;
    // Centres the line on the object: for a width of 100, an ascent of 30 and a line of 40 the pen
    // starts at (-50, 10), with y running down.
    const glm::vec2 pen(-font.Measure(text.text) * 0.5f, font.ascent() - line * 0.5f);
    font.Layout(text.text, pen, [&](glm::vec2 topLeft, const Glyph& g) {
        // Base pixels run y down; the world's up is the other way.
        const auto at = [&](glm::vec2 p) { return centre + right * (p.x * k) - up * (p.y * k); };
        const glm::vec2 bottomRight = topLeft + g.size;
        Vertex a = v, b = v, c = v, d = v;
        // Corners run bottom left, bottom right, top right, top left, which is counter-clockwise
        // seen from the side the normal points to.
        a.position = at({topLeft.x, bottomRight.y});
        a.uv = {g.uv0.x, g.uv1.y};
        b.position = at(bottomRight);
        b.uv = g.uv1;
        c.position = at({bottomRight.x, topLeft.y});
        c.uv = {g.uv1.x, g.uv0.y};
        d.position = at(topLeft);
        d.uv = g.uv0;
        data.AddQuad(a, b, c, d);
    });
}

WorldTextDrawer::~WorldTextDrawer() {
    if (gl::Loaded()) ReleaseProgram(program_);
}

bool WorldTextDrawer::Init(GlApi api, std::string* error) {
    program_ = BuildProgram(api, shaders::kWorldText.vertex, shaders::kWorldText.fragment, error);
    if (!program_) return false;
    const auto loc = [this](const char* name) { return gl::GetUniformLocation(program_, name); };
    uViewProj_ = loc("uViewProj");
    uFont_ = loc("uFont");
    uDistance_ = loc("uDistance");
    uOutlineWidth_ = loc("uOutlineWidth");
    uFogColor_ = loc("uFogColor");
    uCameraPos_ = loc("uCameraPos");
    uFog_ = loc("uFog");
    return true;
}

void WorldTextDrawer::Add(const WorldText& text, const glm::vec3& right, const glm::vec3& up) {
    // Taken once and kept through Clear, so Draw binds the same font the quads were laid out with.
    if (!font_) font_ = &Font::Default();
    AppendWorldText(data_, *font_, text, right, up);
}

// Asks for the default font directly because font_ stays null until the first Add. The identity
// matrix passes the clip-space positions through unchanged. Blending is left on, so the caller has
// to restore it.
void WorldTextDrawer::DrawWarmUp(const Mesh& mesh) {
    const Font& font = Font::Default();
    if (!program_ || !font.loaded()) return;
    gl::UseProgram(program_);
    gl::UniformMatrix4fv(uViewProj_, 1, GL_FALSE, glm::value_ptr(glm::mat4(1.0f)));
    gl::Uniform1i(uFont_, 0);
    gl::ActiveTexture(GL_TEXTURE0);
    font.texture()->Bind();
    gl::Enable(GL_BLEND);
    gl::BlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    mesh.Draw();
}

void WorldTextDrawer::Draw(const glm::mat4& viewProjection, const glm::vec3& eye, const SkyLook& sky,
                           FrameStats& stats) {
    if (data_.empty() || !program_ || !font_ || !font_->loaded()) return;
    gl::UseProgram(program_);
    gl::UniformMatrix4fv(uViewProj_, 1, GL_FALSE, glm::value_ptr(viewProjection));
    gl::Uniform1i(uFont_, 0);
    gl::Uniform2f(uDistance_, font_->encoding().edge, font_->encoding().perPixel);
    // In the font's base pixels: a line height of 40 gives an outline of 2.8.
    gl::Uniform1f(uOutlineWidth_, font_->lineHeight() * kOutlineShare);
    SetUniform3(uFogColor_, sky.fogColor);
    SetUniform3(uCameraPos_, eye);
    gl::Uniform2f(uFog_, sky.fogStart, sky.fogEnd);
    gl::ActiveTexture(GL_TEXTURE0);
    font_->texture()->Bind();
    gl::Enable(GL_BLEND);
    gl::BlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // The data is not emptied here; without a Clear before the next frame's Adds, the old quads
    // would be drawn again.
    mesh_.Upload(data_, true);
    mesh_.Draw();
    ++stats.drawCalls;
    stats.triangles += data_.triangleCount();
}

}  // namespace engine::render
